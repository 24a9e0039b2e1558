#pragma once

#include "system/SpeechRecognizer.h"

#include <QCoreApplication>
#include <QString>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace quenza {

// The files of one PocketSphinx model.
struct PocketSphinxModel {
    QString acousticModel; // folder
    QString languageModel;
    QString dictionary;

    bool isInstalled() const;
};

// PocketSphinx on a thread of its own. Tasks run one after the other on one decoder, loaded
// on first use and kept; partial hypotheses are reported as they change, the hypothesis at
// the end of the audio as the final one.
class PocketSphinxRecognizer : public SpeechRecognizer {
    Q_DECLARE_TR_FUNCTIONS(quenza::PocketSphinxRecognizer)

public:
    explicit PocketSphinxRecognizer(PocketSphinxModel model);
    ~PocketSphinxRecognizer() override;

    bool isAvailable() const override;
    bool supportsOnDeviceRecognition() const override { return true; }
    std::shared_ptr<SpeechRecognitionTask> recognitionTask(std::shared_ptr<SpeechRecognitionRequest> request,
                                                           ResultHandler handler) override;

private:
    struct Job {
        std::shared_ptr<SpeechRecognitionRequest> request;
        ResultHandler handler;
    };
    struct Decoder;

    void run();
    void recognize(Decoder& decoder, const Job& job);

    PocketSphinxModel m_model;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    std::shared_ptr<SpeechRecognitionRequest> m_current;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace quenza
