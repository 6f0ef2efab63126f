#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>

// The pages a PDF file holds, counted from its page objects; -1 when it cannot be read.
inline int pdfPages(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString text = QString::fromLatin1(f.readAll());
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}
