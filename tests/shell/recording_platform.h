// A Platform that records every call in order and plays scripted input between frames.
#pragma once

#include <cstdint>
#include <deque>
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
// frames have been presented (0: as soon as the window exists).
class RecordingPlatform : public Platform {
  public:
    RecordingPlatform() { usePlatform(*this); }

    std::vector<std::string> calls;
    std::vector<RecordedBox> boxes;  // every message box, oldest first
    std::map<int, std::vector<WindowMessage>> inputAfterFrame;
    int frames = 0;
    bool failRegister = false;
    bool failCreateWindow = false;
    bool failChoosePixelFormat = false;
    bool failSetPixelFormat = false;
    bool failCreateContext = false;
    bool failMakeCurrent = false;
    std::int32_t defaultResult = 0x5EED;  // what default processing gives back

    // A runaway loop ends here instead of hanging the test.
    static constexpr int frameLimit = 50;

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
    void toggleFullscreen() override { record("toggleFullscreen"); }
    bool peekMessage() override { return quitPosted || !queue.empty(); }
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
    char surface = 0;
    char context = 0;
};
