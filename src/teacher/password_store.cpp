#include "teacher/password_store.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRegularExpression>
#include <QStringList>
#include <sodium.h>

namespace PasswordStore {
namespace {

// Work factors above these are refused: a stored line with a huge one would freeze the gate, which
// checks it twice (for the default-password alert, then the password typed), and no copy of the program
// writes one. For Argon2id, four times the default cost and at most twice its memory (128 MiB); for the
// older PBKDF2 lines, whose copies always used 30,000 iterations, 100,000.
constexpr unsigned long long kMaxArgonKibPasses = 4ULL * 2 * 65536;
constexpr unsigned long long kMaxArgonKib = 128 * 1024;
constexpr int kMaxLegacyIterations = 100'000;

bool sodiumReady()
{
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// One libsodium Argon2id string, with a work factor within the caps.
bool isUsableHash(const QString& hash)
{
    static const QRegularExpression shape(QStringLiteral(
        "^\\$argon2id\\$v=19\\$m=([0-9]{1,9}),t=([0-9]{1,9}),p=1\\$[A-Za-z0-9+/]+\\$[A-Za-z0-9+/]+$"));
    const auto match = shape.match(hash);
    if (!match.hasMatch() || hash.size() >= static_cast<qsizetype>(crypto_pwhash_STRBYTES))
        return false;
    const unsigned long long kib = match.captured(1).toULongLong();
    const unsigned long long passes = match.captured(2).toULongLong();
    return kib <= kMaxArgonKib && kib * passes <= kMaxArgonKibPasses;
}

// The two hashes of a protected line: lower case first, then as typed.
std::optional<QStringList> hashesOf(const QString& line)
{
    const QStringList hashes = line.split(QLatin1Char(' '));
    if (hashes.size() != 2 || !isUsableHash(hashes[0]) || !isUsableHash(hashes[1]))
        return std::nullopt;
    return hashes;
}

bool verifyHash(const QString& hash, const QString& typed)
{
    if (!sodiumReady())
        return false;
    const QByteArray stored = hash.toLatin1();
    const QByteArray password = typed.toUtf8();
    return crypto_pwhash_str_verify(stored.constData(), password.constData(), static_cast<unsigned long long>(password.size())) == 0;
}

QString hashOf(const QString& password, Cost cost)
{
    char out[crypto_pwhash_STRBYTES];
    const QByteArray bytes = password.toUtf8();
    if (!sodiumReady() ||
        crypto_pwhash_str_alg(out, bytes.constData(), static_cast<unsigned long long>(bytes.size()), cost.passes,
                              cost.memoryBytes, crypto_pwhash_ALG_ARGON2ID13) != 0)
        return {};  // out of memory: an empty result, which the caller cannot mistake for a hash
    return QString::fromLatin1(out);
}

// An older line: iterations, then salt and digest of the lower-cased password, then salt and digest
// of the password as typed.
struct Legacy {
    int iterations = 0;
    QByteArray lowerSalt, lowerDigest, exactSalt, exactDigest;
};

std::optional<Legacy> parseLegacy(const QString& line)
{
    if (!line.startsWith(LegacyMarker))
        return std::nullopt;
    const QStringList fields = line.mid(LegacyMarker.size()).split(QLatin1Char('$'));
    if (fields.size() != 5)
        return std::nullopt;
    Legacy p;
    bool ok = false;
    p.iterations = fields[0].toInt(&ok);
    if (!ok || p.iterations < 1 || p.iterations > kMaxLegacyIterations)
        return std::nullopt;
    QByteArray* parts[] = {&p.lowerSalt, &p.lowerDigest, &p.exactSalt, &p.exactDigest};
    for (int i = 0; i < 4; ++i) {
        auto decoded = QByteArray::fromBase64Encoding(fields[i + 1].toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
        if (!decoded || decoded.decoded.isEmpty())
            return std::nullopt;
        *parts[i] = decoded.decoded;
    }
    return p;
}

bool legacyMatches(const QByteArray& salt, const QByteArray& digest, int iterations, const QString& typed)
{
    const QByteArray derived = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, typed.toUtf8(), salt,
                                                                  iterations, static_cast<quint64>(digest.size()));
    return derived.size() == digest.size() && sodiumReady() &&
           sodium_memcmp(derived.constData(), digest.constData(), static_cast<size_t>(digest.size())) == 0;
}

} // namespace

Cost defaultCost() { return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE}; }
Cost leastCost() { return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN}; }

Form formOf(const QString& storedLine)
{
    if (storedLine.startsWith(Marker))
        return hashesOf(storedLine) ? Form::Protected : Form::Unusable;
    if (storedLine.startsWith(LegacyMarker))
        return parseLegacy(storedLine) ? Form::Legacy : Form::Unusable;
    return Form::ClearText;
}

QString protect(const QString& password) { return protect(password, defaultCost()); }

QString protect(const QString& password, Cost cost)
{
    const QString lower = hashOf(password.toLower(), cost);
    const QString exact = hashOf(password, cost);
    if (lower.isEmpty() || exact.isEmpty())
        return {};
    return lower + QLatin1Char(' ') + exact;
}

namespace {

// The gate compares the lower-cased password with the first form; the change dialog compares the
// password as typed with the second.
bool matches(const QString& storedLine, const QString& typed, bool exactly)
{
    const QString candidate = exactly ? typed : typed.toLower();
    switch (formOf(storedLine)) {
    case Form::Protected:
        return verifyHash(hashesOf(storedLine)->at(exactly ? 1 : 0), candidate);
    case Form::Legacy: {
        const Legacy p = *parseLegacy(storedLine);
        return exactly ? legacyMatches(p.exactSalt, p.exactDigest, p.iterations, candidate)
                       : legacyMatches(p.lowerSalt, p.lowerDigest, p.iterations, candidate);
    }
    case Form::ClearText:
        return (exactly ? storedLine : storedLine.toLower()) == candidate;
    case Form::Unusable:
        break;
    }
    return false;
}

} // namespace

bool matchesIgnoringCase(const QString& storedLine, const QString& typed) { return matches(storedLine, typed, false); }

bool matchesExactly(const QString& storedLine, const QString& typed) { return matches(storedLine, typed, true); }

bool isDefault(const QString& storedLine) { return matchesIgnoringCase(storedLine, DefaultPassword); }

std::optional<QString> upgraded(const QString& storedLine, const QString& typed)
{
    if (formOf(storedLine) != Form::Legacy || !matchesExactly(storedLine, typed))
        return std::nullopt;
    const QString line = protect(typed);
    if (line.isEmpty())
        return std::nullopt;
    return line;
}

} // namespace PasswordStore
