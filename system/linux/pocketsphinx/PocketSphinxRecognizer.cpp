#include "system/linux/pocketsphinx/PocketSphinxRecognizer.h"

#include <QFileInfo>

#include <cmd_ln.h>
#include <err.h>
#include <pocketsphinx.h>

namespace quenza {

bool PocketSphinxModel::isInstalled() const
{
    return QFileInfo(acousticModel).isDir() && QFileInfo(languageModel).isFile() &&
           QFileInfo(dictionary).isFile();
}

struct PocketSphinxRecognizer::Decoder {
    cmd_ln_t* config = nullptr;
    ps_decoder_t* ps = nullptr;

    explicit Decoder(const PocketSphinxModel& model)
    {
        const QByteArray hmm = QFile::encodeName(model.acousticModel);
        const QByteArray lm = QFile::encodeName(model.languageModel);
        const QByteArray dict = QFile::encodeName(model.dictionary);
        config = cmd_ln_init(nullptr, ps_args(), TRUE, "-hmm", hmm.constData(), "-lm", lm.constData(),
                             "-dict", dict.constData(), "-samprate", "16000", "-logfn", "/dev/null", nullptr);
        if (config)
            ps = ps_init(config);
    }
    ~Decoder()
    {
        if (ps)
            ps_free(ps);
        if (config)
            cmd_ln_free_r(config);
    }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
};

PocketSphinxRecognizer::PocketSphinxRecognizer(PocketSphinxModel model) : m_model(std::move(model)) {}

PocketSphinxRecognizer::~PocketSphinxRecognizer()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
        // Audio that will never come must not hold the thread.
        if (m_current)
            m_current->endAudio();
        for (const Job& job : m_jobs)
            job.request->endAudio();
    }
    m_changed.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool PocketSphinxRecognizer::isAvailable() const
{
    return m_model.isInstalled();
}

std::shared_ptr<SpeechRecognitionTask>
PocketSphinxRecognizer::recognitionTask(std::shared_ptr<SpeechRecognitionRequest> request,
                                        ResultHandler handler)
{
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back({std::move(request), std::move(handler)});
        if (!m_thread.joinable())
            m_thread = std::thread([this] { run(); });
    }
    m_changed.notify_all();
    return std::make_shared<SpeechRecognitionTask>();
}

void PocketSphinxRecognizer::run()
{
    std::unique_ptr<Decoder> decoder;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_changed.wait(lock, [this] { return m_quit || !m_jobs.empty(); });
            if (m_jobs.empty())
                return;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
            m_current = job.request;
        }
        if (!decoder) {
            err_set_logfp(nullptr);
            decoder = std::make_unique<Decoder>(m_model);
        }
        if (decoder->ps) {
            recognize(*decoder, job);
        } else {
            job.request->endAudio();
            job.handler({std::nullopt, false, tr("语音识别模型无法加载")});
            decoder.reset();
        }
        std::lock_guard lock(m_mutex);
        m_current.reset();
    }
}

void PocketSphinxRecognizer::recognize(Decoder& decoder, const Job& job)
{
    ps_decoder_t* ps = decoder.ps;
    if (ps_start_utt(ps) < 0) {
        job.request->endAudio();
        job.handler({std::nullopt, false, tr("语音识别失败")});
        return;
    }
    QString lastPartial;
    AudioBuffer buffer;
    while (job.request->waitForBuffer(buffer)) {
        if (ps_process_raw(ps, buffer.data(), buffer.size(), FALSE, FALSE) < 0) {
            ps_end_utt(ps);
            job.request->endAudio();
            job.handler({std::nullopt, false, tr("语音识别失败")});
            return;
        }
        if (!job.request->shouldReportPartialResults)
            continue;
        const char* hyp = ps_get_hyp(ps, nullptr);
        const QString partial = hyp ? QString::fromUtf8(hyp).trimmed() : QString();
        if (!partial.isEmpty() && partial != lastPartial) {
            lastPartial = partial;
            job.handler({partial, false, std::nullopt});
        }
    }
    ps_end_utt(ps);
    const char* hyp = ps_get_hyp(ps, nullptr);
    job.handler({hyp ? QString::fromUtf8(hyp).trimmed() : QString(), true, std::nullopt});
}

} // namespace quenza
