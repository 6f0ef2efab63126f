#pragma once

#include <QString>
#include <optional>

// Message boxes, the input box and the system beep: the only way windows talk to the user outside
// their own controls. The real service shows Qt dialogs; tests install a scripted one.
class Prompts {
public:
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    virtual ~Prompts() = default;

    virtual Answer message(const QString& title, const QString& text, Buttons buttons = Buttons::Ok) = 0;
    // nullopt when the user cancels.
    virtual std::optional<QString> input(const QString& title, const QString& prompt) = 0;
    virtual void beep() = 0;

    void ok(const QString& title, const QString& text) { message(title, text, Buttons::Ok); }
    bool yes(const QString& title, const QString& text) { return message(title, text, Buttons::YesNo) == Answer::Yes; }
};
