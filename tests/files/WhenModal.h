// Acting on a modal dialog from the test that opens it: the dialog's exec() runs an event loop
// of its own, so the test asks to look on its next turn, and again until the dialog is up.
//
// The looking is bounded twice. It belongs to a watch that the test keeps as a local, declared
// after the locals the action refers to, so it ends before they do: no action outlives what it
// works on, and a dialog that never showed fails the test that expected it. And it gives up at
// a deadline, failing the test and closing whatever modal window holds the test up instead, so
// that a dialog of another kind cannot keep the test waiting until ctest ends it.
#pragma once

#include <QApplication>
#include <QDeadlineTimer>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace torvex::test {

// Ample for a file dialog to come up under the sanitizers on a busy machine.
inline constexpr std::chrono::milliseconds kModalDeadline = std::chrono::seconds(30);

class [[nodiscard]] ModalWatch {
public:
    // act is given the active modal widget on each look and says whether it was the one.
    ModalWatch(std::string kind, std::function<bool(QWidget*)> act,
               std::chrono::milliseconds deadline)
        : state_(std::make_unique<State>()) {
        state_->kind = std::move(kind);
        state_->act = std::move(act);
        state_->deadline = QDeadlineTimer(deadline);
        Look(state_.get());
    }
    ModalWatch(ModalWatch&&) = default;
    ModalWatch& operator=(ModalWatch&&) = delete;
    ~ModalWatch() {
        if (state_ != nullptr && !state_->acted && !state_->failed)
            Fail(*state_, " was never shown");
    }

private:
    struct State : QObject {
        std::string kind;
        std::function<bool(QWidget*)> act;
        QDeadlineTimer deadline;
        bool acted = false, failed = false;
    };

    static void Fail(State& state, const char* why) {
        state.failed = true;
        const std::string message = "a modal " + state.kind + why;
        QTest::qFail(message.c_str(), __FILE__, __LINE__);
    }

    // Deleting the state with the watch drops a look still queued.
    static void Look(State* state) {
        QTimer::singleShot(0, state, [state] {
            if (state->act(QApplication::activeModalWidget())) {
                state->acted = true;
            } else if (state->deadline.hasExpired()) {
                Fail(*state, " did not show before the deadline");
                if (QWidget* other = QApplication::activeModalWidget())
                    other->close();
            } else {
                Look(state);
            }
        });
    }

    std::unique_ptr<State> state_;
};

// Once a modal T is up, runs act on it; act ends the dialog. Keep the watch until the dialog
// has been shown and answered.
template <typename T>
ModalWatch WhenModalShows(std::function<void(T&)> act,
                          std::chrono::milliseconds deadline = kModalDeadline) {
    return ModalWatch(
        T::staticMetaObject.className(),
        [act = std::move(act)](QWidget* modal) {
            auto* dialog = qobject_cast<T*>(modal);
            if (dialog != nullptr)
                act(*dialog);
            return dialog != nullptr;
        },
        deadline);
}

}  // namespace torvex::test
