#include "app/start_up.h"

#include <QLabel>

namespace StartUp {
void begin()
{
    auto* placeholder = new QLabel(QStringLiteral("Parlevo"));
    placeholder->setAttribute(Qt::WA_DeleteOnClose);
    placeholder->show();
}
} // namespace StartUp
