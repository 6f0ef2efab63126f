#pragma once

#include <QByteArray>
#include <QString>

// Line 1 of the settings file: the Teacher Management password. Older files and the delivered one hold
// it in clear text; every password we write is kept only as two salted PBKDF2-HMAC-SHA256 digests:
// one of the password lower-cased (the gate ignores case) and one of it exactly as typed (the change
// dialog wants the same capitals and accents). The marker that starts the line is longer than any
// password the change dialog accepts, so the two forms cannot be confused.
//
//   $pbkdf2-sha256$<iterations>$<salt>$<digest of lower case>$<salt>$<digest as typed>   (base64)
namespace PasswordStore {

inline const QString Marker = QStringLiteral("$pbkdf2-sha256$");
constexpr int DefaultIterations = 30000;
// The password of the delivered settings file, in lower case.
inline const QString DefaultPassword = QStringLiteral("quillbox");

// PBKDF2 with HMAC-SHA256.
QByteArray pbkdf2Sha256(const QByteArray& password, const QByteArray& salt, int iterations, int keyLength);

bool isProtected(const QString& storedLine);
// The line to store for a new password, with fresh random salts.
QString protect(const QString& password, int iterations = DefaultIterations);

// The gate: the typed text matches without regard to case.
bool matchesIgnoringCase(const QString& storedLine, const QString& typed);
// The change dialog: the typed text matches exactly.
bool matchesExactly(const QString& storedLine, const QString& typed);
// Whether the stored password is still the delivered one, in any mixture of capitals.
bool isDefault(const QString& storedLine);

} // namespace PasswordStore
