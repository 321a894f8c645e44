/*
 * Answers questions about the device and starts actions on it, with its little state held in
 * function-local statics and the device store. OpenUrl passes an address through IsOpenableUrl
 * first and only then forks; the program it starts is whatever SetUrlOpener last stored. Quit goes
 * to a stored handler before it falls back to the engine.
 */
#include "platform/Device.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Engine.h"
#include "engine/util/DeviceStore.h"
#include "engine/util/Log.h"
#include "platform/SecureRandom.h"
#include "platform/Settings.h"

namespace platform {

namespace {

constexpr const char* kDeviceIdKey = "DeviceUniqueId";

std::string& Opener() {
    static std::string program = "xdg-open";
    return program;
}

std::function<void()>& QuitHandler() {
    static std::function<void()> handler;
    return handler;
}

}  // namespace

std::string Device::AppVersion() {
    return GAME_VERSION;
}

// A stored value that fails Settings::IsDeviceId is replaced and saved under the same key, so the
// id changes in that case. Sixteen random bytes give the 32 digits.
std::string Device::UniqueId() {
    std::string id = engine::DeviceStore::GetString(kDeviceIdKey);
    if (!Settings::IsDeviceId(id)) {
        id = SecureRandom::Hex(16);
        engine::DeviceStore::SetString(kDeviceIdKey, id);
    }
    return id;
}

// Only a plain http(s) address with a host and no spaces or control characters goes to the browser.
bool Device::IsOpenableUrl(const std::string& url) {
    auto lower = [](std::string s) {
        for (char& c : s) c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        return s;
    };
    size_t hostStart;
    if (lower(url.substr(0, 7)) == "http://")
        hostStart = 7;
    else if (lower(url.substr(0, 8)) == "https://")
        hostStart = 8;
    else
        return false;
    if (url.size() <= hostStart || url[hostStart] == '/') return false;
    // Read as unsigned, bytes from 0x80 up are not taken for negative control values, so UTF-8
    // text passes.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

void Device::SetUrlOpener(const std::string& program) {
    Opener() = program;
}

// Starts the opener in a grandchild so that nothing is left to reap: the child forks, execs the opener in
// the grandchild and exits at once. A close-on-exec pipe tells whether the exec itself went through.
bool Device::OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        engine::Log::Warning("refused to open a link that is not an http or https address");
        return false;
    }
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        engine::Log::Warning(std::string("cannot open the link: ") + std::strerror(errno));
        return false;
    }
    std::string program = Opener();
    pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        engine::Log::Warning(std::string("cannot open the link: ") + std::strerror(errno));
        return false;
    }
    if (child == 0) {
        close(fds[0]);
        pid_t grandchild = fork();
        if (grandchild == 0) {
            char* argv[] = {const_cast<char*>(program.c_str()), const_cast<char*>(url.c_str()), nullptr};
            execvp(argv[0], argv);
            int err = errno;
            ssize_t ignored = write(fds[1], &err, sizeof err);
            (void)ignored;
            // _exit skips the exit handlers and stdio buffers copied from the game, which must not
            // run or be flushed twice.
            _exit(127);
        }
        if (grandchild < 0) {
            int err = errno;
            ssize_t ignored = write(fds[1], &err, sizeof err);
            (void)ignored;
        }
        _exit(0);
    }
    // The parent's own write end has to go first; while it is open, the read below would never see
    // the end of the pipe.
    close(fds[1]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    int err = 0;
    ssize_t n;
    // Blocks until the exec settles: success closes the last write end and gives 0 bytes, failure
    // delivers the errno.
    while ((n = read(fds[0], &err, sizeof err)) < 0 && errno == EINTR) {
    }
    close(fds[0]);
    if (n > 0) {
        engine::Log::Warning("cannot start " + program + ": " + std::strerror(err));
        return false;
    }
    return true;
}

// With neither a handler nor a current engine this does nothing.
void Device::Quit() {
    if (QuitHandler())
        QuitHandler()();
    else if (engine::Engine::HasCurrent())
        engine::Application::Quit();
}

void Device::SetQuitHandler(std::function<void()> handler) {
    QuitHandler() = std::move(handler);
}

}  // namespace platform
