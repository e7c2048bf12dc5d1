#pragma once

#include <QClipboard>
#include <QObject>
#include <QSocketNotifier>

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "paste_read.h"
#include "pasted_text.h"
#include "private_queue.h"

struct wl_display;
struct wl_registry;
struct wl_data_device_manager;
struct wl_data_device;
struct wl_data_offer;
struct zwp_primary_selection_device_manager_v1;
struct zwp_primary_selection_device_v1;
struct zwp_primary_selection_offer_v1;

namespace calc::app::wayland {

// Reads the plain text of the clipboard, or of the primary selection that a middle click pastes,
// on Wayland without blocking the event loop (Qt's own clipboard waits for the owner in the
// window's thread). It keeps a data device of its own on Qt's connection to the compositor, whose
// events wait in a queue of its own until a paste or a change of the focused window takes them in:
// a paste knows the owner's offer as of the moment the user asked, and nothing runs in between.
// The owner writes its text into a pipe that the event loop watches. A read that gets nothing
// for two seconds, or that has not ended after eight seconds however busy its owner keeps it, ends
// without text. When another owner takes over meanwhile, its text is read from the start instead.
// (An owner that goes away in the middle of its text ends it as if it had ended there: the pipe
// closes before the compositor tells of the owner's going.)
class ClipboardReader final : public QObject {
  public:
    // The text in UTF-8, up to its first NUL; empty when there was none to read. A text too long
    // for a paste comes cut, but longer than `longest`.
    using Done = PasteRead::Done;

    // Null where the application does not run on Wayland, or the compositor has no clipboard.
    static ClipboardReader* Create(std::size_t longest, QObject* parent);
    ~ClipboardReader() override;
    ClipboardReader(const ClipboardReader&) = delete;
    ClipboardReader& operator=(const ClipboardReader&) = delete;

    // One read at a time, of the clipboard or of the primary selection: `done` is called once,
    // from the event loop.
    void Read(QClipboard::Mode mode, Done done);

    // What the compositor's events tell (called back from libwayland).
    void AddGlobal(wl_registry* registry, std::uint32_t name, const char* interface,
                   std::uint32_t version);
    void NewOffer(void* offer, bool primary);
    void Offered(void* offer, const char* mime);
    void SetClipboard(wl_data_offer* offer);
    void SetPrimary(zwp_primary_selection_offer_v1* offer);
    void DragEntered(wl_data_offer* offer);
    void DragLeft();

  private:
    ClipboardReader(wl_display* display, std::size_t longest, QObject* parent);
    bool Connect();
    // The data devices, once the compositor has named the globals they are made from.
    void MakeDevices();
    // Takes in the events that waited in the queue: the offers of the clipboard and the
    // selection as they now stand.
    void CatchUp();
    void DropOffer(void* offer);
    // The offer a read reads as the queue now stands: the clipboard's or the selection's.
    void* Current() const;
    // A transfer from the present owner.
    void Begin();
    void EndPipe();
    // Takes in the events that waited; when the offer read from has been replaced by another, the
    // new one is read from the start. True when it was.
    bool TakeInReplacedOffer();
    void ReadPipe();
    void Finish(bool readable);

    wl_display* display_;
    // Declared before the objects on it, so that it goes after them.
    PrivateQueue queue_;
    std::size_t longest_;
    wl_registry* registry_ = nullptr;
    wl_data_device_manager* manager_ = nullptr;
    wl_data_device* device_ = nullptr;
    zwp_primary_selection_device_manager_v1* primaryManager_ = nullptr;
    zwp_primary_selection_device_v1* primaryDevice_ = nullptr;

    // Each live offer, of the clipboard or the primary selection, and the formats it names; the
    // clipboard's, the selection's and a drag's offer.
    struct Offer {
        bool primary = false;
        std::vector<std::string> mimes;
    };
    std::map<void*, Offer> offers_;
    wl_data_offer* clipboard_ = nullptr;
    zwp_primary_selection_offer_v1* primary_ = nullptr;
    wl_data_offer* drag_ = nullptr;

    QClipboard::Mode mode_ = QClipboard::Clipboard;
    void* reading_ = nullptr;  // the offer the pipe is filled from
    bool replaced_ = false;    // the compositor has replaced that offer
    int pipe_ = -1;
    QSocketNotifier* readable_ = nullptr;
    std::optional<PastedText> text_;
    PasteEncoding encoding_ = PasteEncoding::Utf8;
    PasteRead read_{*this, [this] { Finish(false); }};
};

}  // namespace calc::app::wayland
