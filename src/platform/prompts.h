#pragma once

#include <QString>
#include <optional>

class QWidget;

// Message boxes, the input box and the system beep: the only way windows talk to the user outside
// their own controls. The real service shows Qt dialogs; tests install a scripted one.
class Prompts {
public:
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~Prompts() = default;

    // `owner` is the window the box belongs to: it opens in front of that window. Without one, the box
    // belongs to the window that has the keyboard.
    virtual Answer message(const QString& title, const QString& text, Buttons buttons = Buttons::Ok,
                           QWidget* owner = nullptr) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> input(const QString& title, const QString& prompt) = 0;
    virtual void beep() = 0;

    void ok(const QString& title, const QString& text, QWidget* owner = nullptr)
    {
        message(title, text, Buttons::Ok, owner);
    }
    bool yes(const QString& title, const QString& text) { return message(title, text, Buttons::YesNo) == Answer::Yes; }
};
