#pragma once

#include "platform/prompts.h"

// Real message boxes and input boxes, each modal, titled as asked. The beep is the desktop's bell.
class QtPrompts final : public Prompts {
public:
    Answer message(const QString& title, const QString& text, Buttons buttons = Buttons::Ok,
                   QWidget* owner = nullptr) override;
    std::optional<QString> input(const QString& title, const QString& prompt) override;
    void beep() override;
};
