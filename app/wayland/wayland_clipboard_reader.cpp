#include "wayland_clipboard_reader.h"

#include <QGuiApplication>
#include <QString>
#include <QWindow>

#include <fcntl.h>
#include <unistd.h>

#include <wayland-client.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <string_view>

#include "primary-selection-unstable-v1-client-protocol.h"
#include "window_system.h"

namespace calc::app::wayland {
namespace {

// How long the set-up waits for each answer of the compositor.
constexpr std::chrono::milliseconds kSetUpWait{500};
// The most formats of one offer that are kept: Qt's own picks from the first few.
constexpr std::size_t kMostFormats = 64;

// A pipe is read this much at a time, each from the event loop, so that an owner that writes
// without end keeps the window answering.
constexpr std::size_t kSlice = 65536;

// The text formats in the order Qt's own clipboard picks them, UTF-8 first.
struct Format {
    const char* mime;
    bool latin1;
};
constexpr std::array<Format, 5> kFormats = {{{"text/plain;charset=utf-8", false},
                                             {"UTF8_STRING", false},
                                             {"STRING", true},
                                             {"TEXT", true},
                                             {"text/plain", false}}};

ClipboardReader* Self(void* data) {
    return static_cast<ClipboardReader*>(data);
}

// libwayland calls every event's handler: each listener names one for each event, most of which
// this reader has no use for.
void Global(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
            std::uint32_t version) {
    Self(data)->AddGlobal(registry, name, interface, version);
}
void GlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistryListener = {Global, GlobalRemove};

void OfferFormat(void* data, wl_data_offer* offer, const char* mime) {
    Self(data)->Offered(offer, mime);
}
void OfferSourceActions(void*, wl_data_offer*, std::uint32_t) {}
void OfferAction(void*, wl_data_offer*, std::uint32_t) {}
const wl_data_offer_listener kOfferListener = {OfferFormat, OfferSourceActions, OfferAction};

void DeviceDataOffer(void* data, wl_data_device*, wl_data_offer* offer) {
    wl_data_offer_add_listener(offer, &kOfferListener, data);
    Self(data)->NewOffer(offer, false);
}
void DeviceEnter(void* data, wl_data_device*, std::uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t,
                 wl_data_offer* offer) {
    Self(data)->DragEntered(offer);
}
void DeviceLeave(void* data, wl_data_device*) {
    Self(data)->DragLeft();
}
void DeviceMotion(void*, wl_data_device*, std::uint32_t, wl_fixed_t, wl_fixed_t) {}
void DeviceDrop(void*, wl_data_device*) {}
void DeviceSelection(void* data, wl_data_device*, wl_data_offer* offer) {
    Self(data)->SetClipboard(offer);
}
const wl_data_device_listener kDeviceListener = {DeviceDataOffer, DeviceEnter, DeviceLeave,
                                                 DeviceMotion,    DeviceDrop,  DeviceSelection};

void PrimaryOfferFormat(void* data, zwp_primary_selection_offer_v1* offer, const char* mime) {
    Self(data)->Offered(offer, mime);
}
const zwp_primary_selection_offer_v1_listener kPrimaryOfferListener = {PrimaryOfferFormat};

void PrimaryDataOffer(void* data, zwp_primary_selection_device_v1*,
                      zwp_primary_selection_offer_v1* offer) {
    zwp_primary_selection_offer_v1_add_listener(offer, &kPrimaryOfferListener, data);
    Self(data)->NewOffer(offer, true);
}
void PrimarySelection(void* data, zwp_primary_selection_device_v1*,
                      zwp_primary_selection_offer_v1* offer) {
    Self(data)->SetPrimary(offer);
}
const zwp_primary_selection_device_v1_listener kPrimaryDeviceListener = {PrimaryDataOffer,
                                                                         PrimarySelection};

}  // namespace

ClipboardReader* ClipboardReader::Create(std::size_t longest, QObject* parent) {
    wl_display* display = PrivateQueue::ToolkitDisplay();
    if (display == nullptr) return nullptr;
    auto* reader = new ClipboardReader(display, longest, parent);
    if (reader->Connect()) return reader;
    delete reader;
    return nullptr;
}

ClipboardReader::ClipboardReader(wl_display* display, std::size_t longest, QObject* parent)
    : QObject(parent), display_(display), queue_(display), longest_(longest) {}

bool ClipboardReader::Connect() {
    if (!queue_.Valid()) return false;
    registry_ = wl_display_get_registry(queue_.Wrapper());
    wl_registry_add_listener(registry_, &kRegistryListener, this);
    // Two waits for the compositor, once, at the first paste, each bounded: the first brings the
    // globals, the second the offers that the compositor sends a new data device at once. A
    // compositor that does not answer in time leaves the device to be made, and its offers to be
    // taken in, as its answers come (see CatchUp).
    if (queue_.Sync(kSetUpWait)) {
        MakeDevices();
        queue_.Sync(kSetUpWait);
    }
    // The events that come while no paste waits are taken in when the focus moves, so that the
    // offers of the clipboards the user does not paste are let go.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this] {
        if (read_.Waiting()) {
            TakeInReplacedOffer();
        } else {
            CatchUp();
        }
    });
    return true;
}

void ClipboardReader::MakeDevices() {
    wl_seat* seat = SharedSeat::Get();
    if (device_ != nullptr || seat == nullptr || manager_ == nullptr) return;
    device_ = wl_data_device_manager_get_data_device(manager_, seat);
    wl_data_device_add_listener(device_, &kDeviceListener, this);
    if (primaryManager_ != nullptr) {
        primaryDevice_ = zwp_primary_selection_device_manager_v1_get_device(primaryManager_, seat);
        zwp_primary_selection_device_v1_add_listener(primaryDevice_, &kPrimaryDeviceListener, this);
    }
}

ClipboardReader::~ClipboardReader() {
    EndPipe();
    // The offers that wait in the queue become known, so that they are let go with the others.
    queue_.DispatchPending();
    while (!offers_.empty())
        DropOffer(offers_.begin()->first);
    if (primaryDevice_ != nullptr) zwp_primary_selection_device_v1_destroy(primaryDevice_);
    if (primaryManager_ != nullptr)
        zwp_primary_selection_device_manager_v1_destroy(primaryManager_);
    if (device_ != nullptr) wl_data_device_release(device_);
    if (manager_ != nullptr) wl_data_device_manager_destroy(manager_);
    if (registry_ != nullptr) wl_registry_destroy(registry_);
}

void ClipboardReader::AddGlobal(wl_registry* registry, std::uint32_t name, const char* interface,
                                std::uint32_t version) {
    const std::string_view named(interface);
    if (named == wl_seat_interface.name) {
        SharedSeat::Announced(registry, name);
    } else if (named == wl_data_device_manager_interface.name && manager_ == nullptr) {
        // Version 3 names release, the way to let go of a data device.
        if (version < 3) return;
        manager_ = static_cast<wl_data_device_manager*>(
            wl_registry_bind(registry, name, &wl_data_device_manager_interface, 3));
    } else if (named == zwp_primary_selection_device_manager_v1_interface.name &&
               primaryManager_ == nullptr) {
        primaryManager_ = static_cast<zwp_primary_selection_device_manager_v1*>(wl_registry_bind(
            registry, name, &zwp_primary_selection_device_manager_v1_interface, 1));
    }
}

void ClipboardReader::NewOffer(void* offer, bool primary) {
    offers_[offer].primary = primary;
}

void ClipboardReader::Offered(void* offer, const char* mime) {
    // An owner may offer formats without end: the reader needs only the few text formats.
    std::vector<std::string>& mimes = offers_[offer].mimes;
    if (mimes.size() < kMostFormats) mimes.emplace_back(mime);
}

void ClipboardReader::SetClipboard(wl_data_offer* offer) {
    if (clipboard_ != offer) DropOffer(clipboard_);
    clipboard_ = offer;
}

void ClipboardReader::SetPrimary(zwp_primary_selection_offer_v1* offer) {
    if (primary_ != offer) DropOffer(primary_);
    primary_ = offer;
}

void ClipboardReader::DragEntered(wl_data_offer* offer) {
    DropOffer(drag_);
    drag_ = offer;
}

void ClipboardReader::DragLeft() {
    DropOffer(drag_);
    drag_ = nullptr;
}

void ClipboardReader::DropOffer(void* offer) {
    const auto known = offers_.find(offer);
    if (known == offers_.end()) return;
    const bool primary = known->second.primary;
    offers_.erase(known);
    if (offer == reading_) {
        reading_ = nullptr;
        replaced_ = true;
    }
    if (offer == clipboard_) clipboard_ = nullptr;
    if (offer == primary_) primary_ = nullptr;
    if (offer == drag_) drag_ = nullptr;
    if (primary) {
        zwp_primary_selection_offer_v1_destroy(static_cast<zwp_primary_selection_offer_v1*>(offer));
    } else {
        wl_data_offer_destroy(static_cast<wl_data_offer*>(offer));
    }
}

void ClipboardReader::CatchUp() {
    queue_.DispatchPending();
    // After a set-up that the compositor answered late.
    MakeDevices();
}

void ClipboardReader::Read(QClipboard::Mode mode, Done done) {
    read_.Start(std::move(done));
    mode_ = mode;
    CatchUp();
    Begin();
}

void* ClipboardReader::Current() const {
    return mode_ == QClipboard::Selection ? static_cast<void*>(primary_)
                                          : static_cast<void*>(clipboard_);
}

void ClipboardReader::Begin() {
    EndPipe();
    text_.emplace(longest_);
    reading_ = Current();
    replaced_ = false;
    const auto offered = offers_.find(reading_);
    const Format* format = nullptr;
    if (offered != offers_.end()) {
        const std::vector<std::string>& mimes = offered->second.mimes;
        const auto* found = std::find_if(kFormats.begin(), kFormats.end(), [&](const Format& f) {
            return std::find(mimes.begin(), mimes.end(), f.mime) != mimes.end();
        });
        if (found != kFormats.end()) format = found;
    }
    std::array<int, 2> ends{};
    if (format == nullptr || pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        // Nothing to paste, or no text on offer.
        Finish(false);
        return;
    }
    encoding_ = format->latin1 ? PasteEncoding::Latin1 : PasteEncoding::Utf8;
    if (mode_ == QClipboard::Selection) {
        zwp_primary_selection_offer_v1_receive(primary_, format->mime, ends[1]);
    } else {
        wl_data_offer_receive(clipboard_, format->mime, ends[1]);
    }
    // The request carries the pipe's end to the owner; this program's copy of it then goes, so
    // that the owner's close ends the text.
    wl_display_flush(display_);
    close(ends[1]);
    pipe_ = ends[0];
    readable_ = new QSocketNotifier(pipe_, QSocketNotifier::Read, this);
    connect(readable_, &QSocketNotifier::activated, this, [this] { ReadPipe(); });
    read_.Heard();
}

void ClipboardReader::EndPipe() {
    // Ended from its own signal at times: the notifier goes once that has returned.
    if (readable_ != nullptr) {
        readable_->setEnabled(false);
        readable_->deleteLater();
        readable_ = nullptr;
    }
    if (pipe_ >= 0) close(pipe_);
    pipe_ = -1;
}

bool ClipboardReader::TakeInReplacedOffer() {
    CatchUp();
    // Between two offers the compositor may name none for a moment (as when a keyboard comes or
    // goes): the pipe is read on meanwhile.
    if (!replaced_ || Current() == nullptr) return false;
    // The compositor names the owner's offer anew when a keyboard's focus changes, so a new offer
    // may come from the owner read from as well as from one that took over (as clipboard managers
    // take over each copy): it is read from the start, within the bound on the whole paste.
    Begin();
    return true;
}

void ClipboardReader::ReadPipe() {
    std::string slice(kSlice, '\0');
    const ssize_t got = read(pipe_, slice.data(), slice.size());
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) return;
    // What a replaced offer's pipe brings is dropped: the new offer is read instead.
    if (TakeInReplacedOffer()) return;
    if (got <= 0) {
        Finish(got == 0);
        return;
    }
    read_.Heard();
    if (!text_->Take(std::string_view(slice.data(), static_cast<std::size_t>(got)))) Finish(true);
}

void ClipboardReader::Finish(bool readable) {
    EndPipe();
    reading_ = nullptr;
    // What came before a failure is no text.
    if (!readable) text_->Clear();
    read_.Deliver(text_->bytes(), encoding_);
    text_.reset();
}

}  // namespace calc::app::wayland
