// parlevo-password-line: reads a Teacher Management password from its standard input (one line, never
// from the command line, where every account could read it in the list of processes) and prints the
// line the settings file keeps for it: the same salted hashes the password forms write. The classroom
// set-up script stores it, so the teacher's password is set before any student starts the program.
// Exits with 1, printing nothing, for an empty password or one longer than the gate's box takes.
#include "teacher/password_store.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream in(stdin);
    in.setEncoding(QStringConverter::Utf8);
    QString password = in.readLine();
    if (password.endsWith(u'\r'))
        password.chop(1);
    // The gate's box takes ten characters: a longer password could never be typed there.
    constexpr int kLongest = 10;
    if (password.isEmpty() || password.size() > kLongest) {
        std::fprintf(stderr, "parlevo-password-line: the password must have 1 to %d characters\n", kLongest);
        return 1;
    }
    const QString line = PasswordStore::protect(password);
    if (line.isEmpty())
        return 1;
    std::printf("%s\n", qPrintable(line));
    return 0;
}
