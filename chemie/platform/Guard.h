#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

// The standard error box: title "Prvkovna" and the message. Tests put a recorder in its place.
void ShowErrorBox(const QString& message);
using ErrorBoxHandler = std::function<void(const QString&)>;
ErrorBoxHandler setErrorBoxHandler(ErrorBoxHandler handler); // returns the previous one

// A notice of something the program has dealt with by itself, which the user should know of but need not
// fear: an information box instead of the error box, and the same recorder in the tests.
void ShowNoticeBox(const QString& message);

// Shows whatever exception is in flight in the error box. Call only from a catch block.
void reportCurrentException();

// Runs a handler so that no exception crosses Qt's frames: an escaping exception abandons the handler and
// is shown in the error box; the program goes on.
template <class F, class... Args> void runGuarded(F&& handler, Args&&... args) {
    try {
        std::invoke(std::forward<F>(handler), std::forward<Args>(args)...);
    } catch (...) {
        reportCurrentException();
    }
}

// Calls a handler with the signal's arguments, or without them when it takes none.
template <class F, class... Args> void callWithArgumentsIfTaken(F& handler, Args&&... args) {
    if constexpr (std::is_invocable_v<F&, Args&&...>)
        handler(std::forward<Args>(args)...);
    else
        handler();
}

// The slot form of runGuarded, for connect(). A handler that takes none of the signal's arguments is called
// without them.
template <class F> auto guarded(F handler) {
    return [handler](auto&&... args) mutable {
        runGuarded([&] { callWithArgumentsIfTaken(handler, std::forward<decltype(args)>(args)...); });
    };
}

// The slot form of runGuarded for member handlers, for connect(): guarded(this, &T::Handler).
template <class T, class R, class... Params> auto guarded(T* object, R (T::*handler)(Params...)) {
    return guarded([object, handler](Params... params) { (object->*handler)(params...); });
}

// The application object: catches what still escapes an event handler, as a last resort.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
