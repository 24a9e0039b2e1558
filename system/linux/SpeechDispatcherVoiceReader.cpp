#include "system/linux/SpeechDispatcherVoiceReader.h"

#include "system/linux/QtSpeechEngine.h"

#include <QLocale>

namespace quenza {

namespace {

constexpr QByteArrayView voiceLineCode = "249";

QByteArrayView field(QByteArrayView& rest)
{
    const qsizetype tab = rest.indexOf('\t');
    const QByteArrayView value = tab < 0 ? rest : rest.first(tab);
    rest = tab < 0 ? QByteArrayView() : rest.sliced(tab + 1);
    return value;
}

} // namespace

void SpeechDispatcherVoiceReader::addLine(QByteArrayView line)
{
    if (m_done)
        return;
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    // Replies are "CCC-data" lines and a closing "CCC text" line; a 2xx code is success.
    if (line.size() < 4 || (line[3] != '-' && line[3] != ' ')) {
        m_done = m_failed = true;
        return;
    }
    const QByteArrayView code = line.first(3);
    if (line[3] == ' ') {
        m_done = true;
        m_failed = !code.startsWith('2');
        return;
    }
    if (code != voiceLineCode)
        return;
    QByteArrayView rest = line.sliced(4);
    const QString name = QString::fromUtf8(field(rest));
    const QByteArrayView language = field(rest);
    const QByteArrayView variant = field(rest);
    QString voiceName = name;
    if (!variant.isEmpty() && variant != "none") {
        const QString suffix = QLatin1Char('+') + QString::fromUtf8(variant);
        if (name.endsWith(suffix))
            voiceName.chop(suffix.size());
    }
    if (voiceName.isEmpty() || m_names.contains(voiceName))
        return;
    const QString tag = QtSpeechEngine::languageTag(QLocale(QString::fromUtf8(language)), voiceName);
    m_names.insert(voiceName);
    m_voices.append({QStringLiteral("speechd:") + voiceName, voiceName, tag, VoiceQuality::Default});
}

void SpeechDispatcherVoiceReader::addData(QByteArrayView data)
{
    while (!data.isEmpty() && !m_done) {
        const qsizetype end = data.indexOf('\n');
        if (end < 0) {
            m_cutLine.append(data);
            return;
        }
        if (m_cutLine.isEmpty()) {
            addLine(data.first(end + 1));
        } else {
            m_cutLine.append(data.first(end + 1));
            addLine(m_cutLine);
            m_cutLine.clear();
        }
        data = data.sliced(end + 1);
    }
}

QList<Voice> SpeechDispatcherVoiceReader::read(QByteArrayView answer)
{
    SpeechDispatcherVoiceReader reader;
    reader.addData(answer);
    if (!reader.m_cutLine.isEmpty())
        reader.addLine(reader.m_cutLine);
    return reader.voices();
}

} // namespace quenza
