#pragma once

namespace runtime {

// The close-up flags: `window` is set while an item close-up opened by a press shows (the
// close-up guard of the arrow variant reads it); `window1` is set and read by the Doll
// level's scene steps. Both start clear at every set-up.
class WindowFlags {
public:
    bool window() const { return window_; }
    bool window1() const { return window1_; }

    void openWindow() { window_ = true; }
    void closeWindow() { window_ = false; }
    void setWindow1() { window1_ = true; }
    void reset() {
        window_ = false;
        window1_ = false;
    }

private:
    bool window_ = false;
    bool window1_ = false;
};

}  // namespace runtime
