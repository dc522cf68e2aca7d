#pragma once

#include <QPointer>

// A window that lives for the run but is made on its first use, not at start, so that the program's first
// window is on the screen sooner. It reads as the pointer to the window and makes the window whenever there
// is none (also after it was deleted); data() looks without making it. Tests may put a window of their own in
// its place.
template <class W> class LazyWindow {
public:
    LazyWindow& operator=(W* window) {
        window_ = window;
        return *this;
    }
    W* data() const { return window_.data(); }
    W* get() {
        if (!window_)
            window_ = new W();
        return window_.data();
    }
    operator W*() { return get(); }
    W* operator->() { return get(); }

private:
    QPointer<W> window_;
};
