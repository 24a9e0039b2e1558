#pragma once

#include "system/Voice.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QList>

namespace quenza {

// Reads speech-dispatcher's answer to "LIST SYNTHESIS_VOICES" one line at a time, at a cost
// linear in the answer (libspeechd's own reader is quadratic in its some 13,000 lines). espeak-ng
// lists each voice with a hundred variants, "Japanese+Caleb"; they are folded into their voice,
// so each voice is listed once. Identifiers are "speechd:name".
class SpeechDispatcherVoiceReader {
public:
    // One line of the answer, with or without its line end.
    void addLine(QByteArrayView line);
    // A piece of the answer as it comes off the socket: its whole lines are read at once, a line
    // cut by the piece's end waits for the rest.
    void addData(QByteArrayView data);
    // Every line of a whole answer; a last line without its line end is read too.
    static QList<Voice> read(QByteArrayView answer);

    // The answer's last line has come (an error reply ends it too).
    bool isDone() const { return m_done; }
    bool failed() const { return m_failed; }
    // The voices so far, in the daemon's order; none after a failure.
    QList<Voice> voices() const { return m_failed ? QList<Voice>{} : m_voices; }

private:
    QList<Voice> m_voices;
    QSet<QString> m_names;
    QByteArray m_cutLine;
    bool m_done = false;
    bool m_failed = false;
};

} // namespace quenza
