// The menu music: "Frère Jacques", the traditional French round, in G major as a four-voice round
// (flute, clarinet, accordion and bassoon entering two bars apart) over a plucked bass, off-beat
// guitar chords and a triangle, slowing into a final chord. About 54 seconds, Standard MIDI File
// format 1 with General MIDI instruments.
#include "content.h"

#include <QDir>
#include <algorithm>
#include <vector>

namespace Content {
namespace {

constexpr int kTicksPerBeat = 480;
constexpr int kBeatsPerBar = 4;
constexpr int kBar = kTicksPerBeat * kBeatsPerBar;

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

struct Event {
    int tick;
    int order;  // at the same tick: note-offs before note-ons
    QByteArray bytes;
};

class Track {
public:
    explicit Track(int channel) : channel_(channel) {}
    void program(int instrument) { add(0, 0, bytes({0xC0 | channel_, instrument})); }
    void note(int tick, int length, int pitch, int velocity)
    {
        const int sounding = std::max(1, length * 9 / 10);  // a small gap keeps repeated notes apart
        add(tick, 1, bytes({0x90 | channel_, pitch, velocity}));
        add(tick + sounding, 0, bytes({0x80 | channel_, pitch, 0}));
    }
    void meta(int tick, int type, const QByteArray& data)
    {
        add(tick, 0, bytes({0xFF, type, int(data.size())}) + data);
    }
    QByteArray chunk() const
    {
        std::vector<Event> sorted = events_;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        QByteArray body;
        int now = 0;
        for (const Event& e : sorted) {
            body += variableLength(e.tick - now);
            body += e.bytes;
            now = e.tick;
        }
        body += variableLength(0);
        body += QByteArray("\xFF\x2F\x00", 3);  // end of track
        return QByteArray("MTrk") + bigEndian(body.size(), 4) + body;
    }

    static QByteArray bigEndian(int value, int bytes)
    {
        QByteArray out;
        for (int i = bytes - 1; i >= 0; --i)
            out.append(char((value >> (8 * i)) & 0xFF));
        return out;
    }

private:
    void add(int tick, int order, const QByteArray& data) { events_.push_back({tick, order, data}); }
    static QByteArray variableLength(int value)
    {
        QByteArray out(1, char(value & 0x7F));
        while ((value >>= 7) > 0)
            out.prepend(char(0x80 | (value & 0x7F)));
        return out;
    }
    int channel_;
    std::vector<Event> events_;
};

struct Note {
    int pitch;
    double beats;
};

// One time through the tune: eight bars, each phrase sung twice.
std::vector<Note> tune()
{
    const std::vector<Note> phrases[4] = {
        {{67, 1}, {69, 1}, {71, 1}, {67, 1}},
        {{71, 1}, {72, 1}, {74, 2}},
        {{74, 0.5}, {76, 0.5}, {74, 0.5}, {72, 0.5}, {71, 1}, {67, 1}},
        {{67, 1}, {62, 1}, {67, 2}},
    };
    std::vector<Note> notes;
    for (const auto& phrase : phrases)
        for (int twice = 0; twice < 2; ++twice)
            notes.insert(notes.end(), phrase.begin(), phrase.end());
    return notes;
}

QByteArray tempo(int beatsPerMinute) { return Track::bigEndian(60000000 / beatsPerMinute, 3); }

} // namespace

bool makeMusic(const QString& programDir)
{
    constexpr int kRoundBars = 22;  // the last voice enters at bar 6 and sings 16 bars
    constexpr int kEnd = (kRoundBars + 1) * kBar;

    Track conductor(0);
    conductor.meta(0, 0x03, "Frere Jacques");
    conductor.meta(0, 0x58, QByteArray("\x04\x02\x18\x08", 4));  // 4/4
    conductor.meta(0, 0x51, tempo(104));
    conductor.meta((kRoundBars - 1) * kBar, 0x51, tempo(92));  // a gentle slowing into the last chord
    conductor.meta(kRoundBars * kBar, 0x51, tempo(76));

    struct Voice {
        int channel, instrument, entryBar, transpose, velocity;
    };
    const Voice voices[] = {
        {0, 73, 0, 12, 96},  // flute
        {1, 71, 2, 0, 84},   // clarinet
        {2, 21, 4, 0, 70},   // accordion
        {3, 70, 6, -12, 84}, // bassoon
    };
    std::vector<Track> tracks;
    for (const Voice& v : voices) {
        Track t(v.channel);
        t.program(v.instrument);
        int tick = v.entryBar * kBar;
        for (int time = 0; time < 2; ++time)
            for (const Note& n : tune()) {
                const int length = int(n.beats * kTicksPerBeat);
                t.note(tick, length, n.pitch + v.transpose, v.velocity);
                tick += length;
            }
        tracks.push_back(t);
    }
    tracks[0].note(kRoundBars * kBar, kBar, 79, 90);  // the flute rejoins on the final chord

    Track bass(4);
    bass.program(32);  // acoustic bass
    Track guitar(5);
    guitar.program(24);  // nylon guitar
    Track triangle(9);
    for (int bar = 0; bar < kRoundBars; ++bar) {
        const int at = bar * kBar;
        const int pattern[4] = {43, 50, 47, 50};  // G, D, B, D: the tune stays on one chord
        for (int beat = 0; beat < 4; ++beat)
            bass.note(at + beat * kTicksPerBeat, kTicksPerBeat, pattern[beat], beat == 0 ? 92 : 76);
        for (int beat : {1, 3})
            for (int pitch : {55, 59, 62})
                guitar.note(at + beat * kTicksPerBeat, kTicksPerBeat / 2, pitch, 58);
        triangle.note(at, kTicksPerBeat, 81, bar % 2 == 0 ? 52 : 38);
    }
    bass.note(kRoundBars * kBar, kBar, 43, 92);
    for (int pitch : {55, 59, 62, 67})
        guitar.note(kRoundBars * kBar, kBar, pitch, 70);
    triangle.note(kRoundBars * kBar, kBar, 81, 60);
    conductor.meta(kEnd, 0x01, "Fin");  // marks the end of the piece for every player
    tracks.push_back(bass);
    tracks.push_back(guitar);
    tracks.push_back(triangle);

    QByteArray file("MThd");
    file += Track::bigEndian(6, 4);
    file += Track::bigEndian(1, 2);  // format 1: a conductor track and one track per instrument
    file += Track::bigEndian(int(tracks.size()) + 1, 2);
    file += Track::bigEndian(kTicksPerBeat, 2);
    file += conductor.chunk();
    for (const Track& t : tracks)
        file += t.chunk();
    return writeFile(QDir(programDir).filePath(QStringLiteral("defaults/FRANCE.MID")), file);
}

} // namespace Content
