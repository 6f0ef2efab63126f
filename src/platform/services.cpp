/*
 * Gives every window one Prompts to ask through, which answers silently until setPrompts installs
 * real ones. tellOnce remembers the texts it has shown, so each is shown once for each installed
 * Prompts.
 */
#include "platform/services.h"

#include "platform/installed.h"
#include "platform/prompts.h"

#include <QSet>
#include <QString>
#include <QtGlobal>

namespace Services {
namespace {

// Until main() or a test installs the real prompts, every box is answered "Cancel".
class SilentPrompts final : public Prompts {
public:
    Answer message(const QString&, const QString&, Buttons, QWidget*) override { return Answer::Cancel; }
    std::optional<QString> input(const QString&, const QString&) override { return std::nullopt; }
    void beep() override {}
};

Installed<Prompts, SilentPrompts> installedPrompts;
// Keyed by the text alone, so the same text under another title counts as already told.
QSet<QString> told;

} // namespace

Prompts& prompts() { return installedPrompts.get(); }

void tellOnce(const QString& title, const QString& text)
{
    if (told.contains(text))
        return;
    told.insert(text);
    prompts().ok(title, text);
}

void setPrompts(Prompts* p)
{
    installedPrompts.install(p);
    told.clear();
}

} // namespace Services
