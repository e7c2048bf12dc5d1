// Where the program's own handshake with the session bus daemon connects, read from the bus
// address as libdbus reads it.
#include "bus_handshake.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace calc::app {
namespace {

using namespace std::string_literals;

struct Address {
    const char* addresses;
    std::optional<std::string> socket;
};

TEST(BusAddress, TheFirstAddressLeadsToItsLocalSocket) {
    const Address cases[] = {
        {"unix:path=/run/user/1000/bus", "/run/user/1000/bus"},
        {"unix:path=/tmp/dbus-a1,guid=0123456789abcdef", "/tmp/dbus-a1"},
        {"unix:guid=0123,path=/tmp/after-guid", "/tmp/after-guid"},
        // An abstract socket's name begins with a NUL.
        {"unix:abstract=/tmp/dbus-XYZ,guid=0123", "\0/tmp/dbus-XYZ"s},
        // Values escape bytes as %XX.
        {"unix:path=/tmp/a%20b%2cc", "/tmp/a b,c"},
        // Only the first address counts; libdbus tries the others only when it fails.
        {"unix:path=/first;unix:path=/second", "/first"},
        // Transports the handshake does not make: no socket to probe.
        {"tcp:host=localhost,port=12345", std::nullopt},
        {"autolaunch:", std::nullopt},
        {"disabled:", std::nullopt},
        {"unix:tmpdir=/tmp", std::nullopt},
        {"", std::nullopt},
    };
    for (const Address& c : cases)
        EXPECT_EQ(LocalSocketOf(c.addresses), c.socket) << c.addresses;
}

}  // namespace
}  // namespace calc::app
