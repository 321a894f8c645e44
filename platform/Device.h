// Facts and actions of the device: the installed app version (from the build), a unique device id made
// once and kept in the device store (it is never written to the log), opening a web page in the browser,
// and quitting. Pages open through xdg-open, started with fork/exec and the address as one argument, never
// through a shell; only http and https addresses are opened.
#pragma once

#include <functional>
#include <string>

namespace platform {

class Device {
public:
    static std::string AppVersion();
    // 32 lowercase hexadecimal digits, made on first use and kept in the device store.
    static std::string UniqueId();

    // Whether `url` is an http or https address that may be handed to the browser.
    static bool IsOpenableUrl(const std::string& url);
    // Starts the opener with the address; false (and a logged warning) for any other scheme or when the
    // opener cannot be started. Does not wait for the browser.
    static bool OpenUrl(const std::string& url);
    // The program that opens pages ("xdg-open"; tests put a recorder in its place).
    static void SetUrlOpener(const std::string& program);

    // Ends the app at the end of the frame.
    static void Quit();
    static void SetQuitHandler(std::function<void()> handler);
};

}  // namespace platform
