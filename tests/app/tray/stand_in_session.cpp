// A session manager (XSMP, over ICE) that the tests control, for one client. Prints
// "SESSION_MANAGER=<address>" once it listens and "registered" once a client has registered. Lines
// on standard input drive it: "logout" asks the client to save for a log-out (SaveYourself with
// shutdown, no interaction) and prints "saved" when the client is done; "cancel" tells the client
// that the log-out was cancelled and prints "cancelled"; "die" ends the client, as a log-out
// does once every client has saved. Ends on SIGTERM or at the end of its input.
// Usage: stand_in_session
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <poll.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

SmsConn client = nullptr;
std::vector<IceConn> connections;

void Say(const char* line) {
    std::puts(line);
    std::fflush(stdout);
}

Status RegisterClient(SmsConn connection, SmPointer, char*) {
    char* id = SmsGenerateClientID(connection);
    SmsRegisterClientReply(connection, id);
    std::free(id);
    client = connection;
    Say("registered");
    return 1;
}

void SaveYourselfDone(SmsConn, SmPointer, Bool) {
    Say("saved");
}

void CloseConnection(SmsConn connection, SmPointer, int, char**) {
    if (connection == client) client = nullptr;
    SmsCleanUp(connection);
}

// What the client says of itself is not kept; the little memory it takes is left to the end.
void SetProperties(SmsConn, SmPointer, int, SmProp**) {}
void DeleteProperties(SmsConn, SmPointer, int, char**) {}

void GetProperties(SmsConn connection, SmPointer) {
    SmsReturnProperties(connection, 0, nullptr);
}

void InteractRequest(SmsConn, SmPointer, int) {}
void InteractDone(SmsConn, SmPointer, Bool) {}
void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) {}
void SaveYourselfPhase2Request(SmsConn, SmPointer) {}

Status NewClient(SmsConn, SmPointer, unsigned long* mask, SmsCallbacks* callbacks, char**) {
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask |
            SmsSaveYourselfDoneProcMask | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask |
            SmsDeletePropertiesProcMask | SmsGetPropertiesProcMask;
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    return 1;
}

// Any local client may connect: the test's processes are the only ones that know the address.
Bool AnyHost(char*) {
    return True;
}

int Fail(const char* message) {
    std::fprintf(stderr, "stand_in_session: %s\n", message);
    return 2;
}

}  // namespace

// A client that goes away is no fault here.
void IgnoreIOError(IceConn) {}

int main() {
    IceSetIOErrorHandler(IgnoreIOError);
    char error[256] = {};
    if (!SmsInitialize("calculator-tests", "1", NewClient, nullptr, AnyHost, sizeof error, error))
        return Fail(error);
    int count = 0;
    IceListenObj* listeners = nullptr;
    if (!IceListenForConnections(&count, &listeners, sizeof error, error) || count == 0)
        return Fail(error);
    for (int i = 0; i < count; ++i)
        IceSetHostBasedAuthProc(listeners[i], AnyHost);
    char* address = IceComposeNetworkIdList(count, listeners);
    std::printf("SESSION_MANAGER=%s\n", address);
    std::fflush(stdout);
    std::free(address);

    for (;;) {
        std::vector<pollfd> watched{{STDIN_FILENO, POLLIN, 0}};
        for (int i = 0; i < count; ++i)
            watched.push_back({IceGetListenConnectionNumber(listeners[i]), POLLIN, 0});
        for (IceConn connection : connections)
            watched.push_back({IceConnectionNumber(connection), POLLIN, 0});
        if (poll(watched.data(), watched.size(), -1) < 0) return Fail("poll failed");

        if (watched[0].revents != 0) {
            char line[64] = {};
            if (read(STDIN_FILENO, line, sizeof line - 1) <= 0) return 0;
            if (client != nullptr && std::strncmp(line, "logout", 6) == 0) {
                SmsSaveYourself(client, SmSaveBoth, True, SmInteractStyleNone, False);
            } else if (client != nullptr && std::strncmp(line, "cancel", 6) == 0) {
                SmsShutdownCancelled(client);
                Say("cancelled");
            } else if (client != nullptr && std::strncmp(line, "die", 3) == 0) {
                SmsDie(client);
            }
        }
        for (int i = 0; i < count; ++i) {
            if (watched[1 + i].revents == 0) continue;
            IceAcceptStatus status;
            if (IceConn connection = IceAcceptConnection(listeners[i], &status)) {
                while (IceConnectionStatus(connection) == IceConnectPending)
                    IceProcessMessages(connection, nullptr, nullptr);
                if (IceConnectionStatus(connection) == IceConnectAccepted)
                    connections.push_back(connection);
            }
        }
        for (std::size_t i = 0; i < connections.size(); ++i) {
            if (watched[1 + count + i].revents == 0) continue;
            if (IceProcessMessages(connections[i], nullptr, nullptr) ==
                IceProcessMessagesConnectionClosed) {
                connections.erase(connections.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
    }
}
