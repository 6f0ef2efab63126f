#pragma once

#include <QString>
#include <cstddef>
#include <optional>

// Line 1 of the settings file: the Teacher Management password. Older files and the delivered one hold
// it in clear text; every password we write is kept only as two salted Argon2id hashes (libsodium's
// password-hash strings, which carry their own salt and work factor), separated by a blank: one of the
// password lower-cased (the gate ignores case) and one of it exactly as typed (the change dialog wants
// the same capitals and accents). Each is longer than any password the change dialog accepts, so the
// two forms cannot be confused.
//
//   $argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash of lower case> $argon2id$v=19$m=65536,t=2,p=1$<salt>$<hash as typed>
//
// Lines written by earlier versions, two salted PBKDF2-HMAC-SHA256 digests, are still read:
//
//   $pbkdf2-sha256$<iterations>$<salt>$<digest of lower case>$<salt>$<digest as typed>   (base64)
namespace PasswordStore {

inline const QString Marker = QStringLiteral("$argon2id$");
inline const QString LegacyMarker = QStringLiteral("$pbkdf2-sha256$");
// The password of the delivered settings file, in lower case.
inline const QString DefaultPassword = QStringLiteral("quillbox");

// Argon2id's work factor: passes over the memory, and the memory in bytes.
struct Cost {
    unsigned long long passes;
    std::size_t memoryBytes;
};
// libsodium's interactive setting (2 passes over 64 MiB): above what current guidance asks for a login
// (19 MiB, 2 passes) and about a tenth of a second on a school computer.
Cost defaultCost();
// The least libsodium allows: for tests, which make many lines.
Cost leastCost();

// What line 1 holds. A marked line that is damaged, or whose work factor would keep the gate busy for
// seconds (a line no copy of the program wrote), is unusable: it matches nothing.
enum class Form { ClearText, Protected, Legacy, Unusable };
Form formOf(const QString& storedLine);

// The line to store for a new password, with fresh random salts.
QString protect(const QString& password);
QString protect(const QString& password, Cost cost);

// The gate: the typed text matches without regard to case.
bool matchesIgnoringCase(const QString& storedLine, const QString& typed);
// The change dialog: the typed text matches exactly.
bool matchesExactly(const QString& storedLine, const QString& typed);
// Whether the stored password is still the delivered one, in any mixture of capitals.
bool isDefault(const QString& storedLine);

// After the gate accepted `typed`: the line to store instead when the stored one is an older, weaker
// hash and `typed` is the password exactly as set (the only way to know both of its forms).
std::optional<QString> upgraded(const QString& storedLine, const QString& typed);

} // namespace PasswordStore
