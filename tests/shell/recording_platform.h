// A Platform that records every call in order and plays scripted input between frames.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/platform/platform.h"

// One message box as it was asked for.
struct RecordedBox {
    std::string text;
    std::string caption;
    BoxIcon icon;
};

// Installs itself as the platform for its lifetime. Every call lands in `calls` as one short
// line; set a `fail...` flag to make that step fail. `inputAfterFrame[n]` is queued once n
// frames have been presented (0: as soon as the window exists), `inputAfterWait[n]` at the n-th
// wait for a message (from 1). A wait with nothing scripted is answered with an expose (a Paint
// message), as if the window had been uncovered, so that scripts by frames go on frame by frame;
// with `exposeWhenIdle` false it returns with nothing, as a timeout does, and the loop rests.
class RecordingPlatform : public Platform {
  public:
    RecordingPlatform() { usePlatform(*this); }

    std::vector<std::string> calls;
    std::vector<RecordedBox> boxes;  // every message box, oldest first
    std::map<int, std::vector<WindowMessage>> inputAfterFrame;
    std::map<int, std::vector<WindowMessage>> inputAfterWait;
    bool exposeWhenIdle = true;
    std::vector<std::int32_t> waits;  // every wait's timeout, oldest first
    // Runs at each wait with its timeout, before the input is queued: a test's clock moves here.
    std::function<void(std::int32_t)> onWait;
    int frames = 0;
    bool failRegister = false;
    bool failCreateWindow = false;
    bool failChoosePixelFormat = false;
    bool failSetPixelFormat = false;
    bool failCreateContext = false;
    bool failMakeCurrent = false;
    ScreenArea usable{0, 0, 1920, 1080};  // what usableArea gives
    std::int32_t defaultResult = 0x5EED;  // what default processing gives back

    // A runaway loop ends here instead of hanging the test; so does one that waits on and on.
    static constexpr int frameLimit = 50;
    static constexpr int waitLimit = 50;

    void record(const std::string& call) { calls.push_back(call); }

    void messageBox(const char* text, const char* caption, BoxIcon icon) override {
        boxes.push_back({text, caption, icon});
        record(std::string("messageBox ") + text + " | " + caption);
    }
    bool registerWindowClass(WindowProcedure windowProcedure) override {
        record("registerWindowClass");
        procedure = windowProcedure;
        return !failRegister;
    }
    ScreenArea usableArea() override {
        record("usableArea");
        return usable;
    }
    bool createWindow(const char* title, std::int32_t x, std::int32_t y, std::int32_t width,
                      std::int32_t height) override {
        record("createWindow " + std::string(title) + " " + std::to_string(x) + " " +
               std::to_string(y) + " " + std::to_string(width) + " " + std::to_string(height));
        if (failCreateWindow) {
            return false;
        }
        procedure(Message::Create, 0, 0);
        queueInput(0);
        return true;
    }
    void showWindow() override {
        record("showWindow");
        procedure(Message::Size, 0, packWords(800, 600));
    }
    ClientSize clientSize() override {
        record("clientSize");
        return {800, 600};
    }
    DeviceContext getDeviceContext() override {
        record("getDeviceContext");
        return &surface;
    }
    void releaseDeviceContext(DeviceContext deviceContext) override {
        record(deviceContext == &surface ? "releaseDeviceContext" : "releaseDeviceContext none");
    }
    std::int32_t choosePixelFormat(DeviceContext, const PixelFormat& request) override {
        record("choosePixelFormat " + describe(request));
        return failChoosePixelFormat ? 0 : 7;
    }
    bool setPixelFormat(DeviceContext, std::int32_t format, const PixelFormat&) override {
        record("setPixelFormat " + std::to_string(format));
        return !failSetPixelFormat;
    }
    RenderingContext createContext(DeviceContext) override {
        record("createContext");
        return failCreateContext ? nullptr : &context;
    }
    bool makeCurrent(DeviceContext, RenderingContext current) override {
        record(current == nullptr ? "makeCurrent none" : "makeCurrent context");
        return !failMakeCurrent;
    }
    void deleteContext(RenderingContext deleted) override {
        record(deleted == &context ? "deleteContext" : "deleteContext none");
    }
    void swapBuffers(DeviceContext) override {
        record("swapBuffers");
        ++frames;
        queueInput(frames);
        if (frames >= frameLimit) {
            quitPosted = true;
        }
    }
    void changeDisplayMode(std::int32_t width, std::int32_t height) override {
        record("changeDisplayMode " + std::to_string(width) + " " + std::to_string(height));
    }
    void restoreDisplayMode() override { record("restoreDisplayMode"); }
    void toggleFullscreen() override {
        record("toggleFullscreen");
        fullscreen = !fullscreen;
    }
    bool isFullscreen() override { return fullscreen; }
    bool peekMessage() override { return quitPosted || !queue.empty(); }
    void waitMessage(std::int32_t milliseconds) override {
        if (quitPosted || !queue.empty()) {
            return;
        }
        waits.push_back(milliseconds);
        if (onWait) {
            onWait(milliseconds);
        }
        const int wait = static_cast<int>(waits.size());
        const auto script = inputAfterWait.find(wait);
        if (script != inputAfterWait.end()) {
            queue.insert(queue.end(), script->second.begin(), script->second.end());
        } else if (exposeWhenIdle) {
            queue.push_back({Message::Paint, 0, 0});
        }
        if (wait >= waitLimit) {
            quitPosted = true;
        }
    }
    bool getMessage(WindowMessage& message) override {
        if (quitPosted || queue.empty()) {
            record("getMessage quit");
            return false;
        }
        message = queue.front();
        queue.pop_front();
        return true;
    }
    std::int32_t sendMessage(Message message, std::uintptr_t wParam,
                             std::intptr_t lParam) override {
        record("sendMessage " + std::to_string(static_cast<std::uint32_t>(message)));
        return procedure(message, wParam, lParam);
    }
    void postQuitMessage(std::int32_t exitCode) override {
        record("postQuitMessage " + std::to_string(exitCode));
        quitPosted = true;
    }
    std::int32_t defaultProcedure(Message message, std::uintptr_t, std::intptr_t) override {
        record("defaultProcedure " + std::to_string(static_cast<std::uint32_t>(message)));
        return defaultResult;
    }
    void openUrl(const char* url) override { record(std::string("openUrl ") + url); }

  private:
    static std::string describe(const PixelFormat& request) {
        return std::string(request.doubleBuffer ? "double " : "single ") +
               std::to_string(request.colorBits) + " " + std::to_string(request.depthBits) + " " +
               std::to_string(request.stencilBits);
    }
    void queueInput(int presented) {
        const auto script = inputAfterFrame.find(presented);
        if (script != inputAfterFrame.end()) {
            queue.insert(queue.end(), script->second.begin(), script->second.end());
        }
    }

    WindowProcedure procedure = nullptr;
    std::deque<WindowMessage> queue;
    bool quitPosted = false;
    bool fullscreen = false;  // toggled by toggleFullscreen
    char surface = 0;
    char context = 0;
};
