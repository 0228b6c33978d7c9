#pragma once
// The window that hosts a view: a Qt widget in the program, or a stub of a
// given size in tests and in the headless renderer.

#include <QImage>

#include <atomic>
#include <mutex>

namespace ond {

struct ClientRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    friend bool operator==(const ClientRect&, const ClientRect&) = default;
};

enum class CursorKind { Arrow, Cross, SizeAll, Zoom };

class ViewWindow {
public:
    virtual ~ViewWindow() = default;
    // Client area in pixels; callable from any thread.
    virtual ClientRect GetClientRect() const = 0;
    // Colour depth of the display the window lives on (32 or 16).
    virtual int GetDisplayDepth() const { return 32; }
    // Publishes a finished frame (the "copy to the window"); any thread. The
    // window shows the last published image when it next paints.
    virtual void PublishFrame(const QImage& image) = 0;
    virtual void SetCursor(CursorKind) {}
    virtual void CaptureMouse() {}
    virtual void ReleaseMouse() {}
};

// A window of a given size that keeps the last published frame.
class StubWindow : public ViewWindow {
public:
    StubWindow(int width, int height, int depth = 32) : width_(width), height_(height), depth_(depth) {}

    ClientRect GetClientRect() const override { return {0, 0, width_.load(), height_.load()}; }
    int GetDisplayDepth() const override { return depth_; }
    void PublishFrame(const QImage& image) override
    {
        std::lock_guard lock(mutex_);
        frame_ = image.copy();
        ++published_;
    }
    void SetCursor(CursorKind kind) override { cursor_ = kind; }
    void CaptureMouse() override { captured_ = true; }
    void ReleaseMouse() override { captured_ = false; }

    void Resize(int width, int height)
    {
        width_ = width;
        height_ = height;
    }
    QImage LastFrame() const
    {
        std::lock_guard lock(mutex_);
        return frame_;
    }
    int PublishedCount() const
    {
        std::lock_guard lock(mutex_);
        return published_;
    }
    CursorKind Cursor() const { return cursor_; }
    bool Captured() const { return captured_; }

private:
    std::atomic<int> width_;
    std::atomic<int> height_;
    int depth_;
    mutable std::mutex mutex_;
    QImage frame_;
    int published_ = 0;
    std::atomic<CursorKind> cursor_{CursorKind::Arrow};
    std::atomic<bool> captured_{false};
};

} // namespace ond
