#include "platform/services.h"

#include "platform/prompts.h"
#include "sound/sound_system.h"

#include <QSet>
#include <QString>
#include <QtGlobal>

namespace Services {
namespace {

// Until main() or a test installs the real services, prompts are answered "Cancel" and sound is off,
// so a rule that reaches them by mistake stays quiet instead of crashing.
class SilentPrompts final : public Prompts {
public:
    Answer message(const QString&, const QString&, Buttons, QWidget*) override { return Answer::Cancel; }
    std::optional<QString> input(const QString&, const QString&) override { return std::nullopt; }
    void beep() override {}
};

Prompts* currentPrompts = nullptr;
SoundSystem* currentSound = nullptr;
QSet<QString> told;

} // namespace

Prompts& prompts()
{
    static SilentPrompts silent;
    return currentPrompts ? *currentPrompts : silent;
}

SoundSystem& sound()
{
    static SilentSound silent;
    return currentSound ? *currentSound : silent;
}

void tellOnce(const QString& title, const QString& text)
{
    if (told.contains(text))
        return;
    told.insert(text);
    prompts().ok(title, text);
}

void setPrompts(Prompts* p)
{
    currentPrompts = p;
    told.clear();
}
void setSound(SoundSystem* s) { currentSound = s; }

} // namespace Services
