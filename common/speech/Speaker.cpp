// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Speaker.h"

#include "AudioOutput.h"

namespace speech {

// The flag exists from the start, so Stop and the destructor can always store into it.
Speaker::Speaker(QObject* parent) : QObject(parent), cancel_(std::make_shared<std::atomic<bool>>(false))
{
    // One text is made at a time anyway; a single thread keeps them in the order they were asked for.
    worker_.setMaxThreadCount(1);
    // The default sink goes through SetSink, which makes this speaker its parent.
    SetSink(new AudioOutput);
}

Speaker::~Speaker()
{
    // Setting the flag makes a running synthesis give up at its next batch of samples, so waiting
    // for it is short.
    cancel_->store(true);
    worker_.waitForDone();
}

// The old sink is stopped and deleted. sink must not be null, because it is used at once.
void Speaker::SetSink(SoundSink* sink)
{
    if (sink_) {
        sink_->Stop();
        delete sink_;
    }
    sink_ = sink;
    sink_->setParent(this);
}

void Speaker::Stop()
{
    // Raising the count makes every queued Deliver, Finish or Fail of the older text be ignored.
    ++request_;
    cancel_->store(true);
    sink_->Stop();
}

void Speaker::Say(const QString& text, const Voice& voice)
{
    Stop();
    if (text.trimmed().isEmpty())
        return;
    if (!sink_->HasDevice()) {
        // Said once; after that a word simply makes no sound.
        if (!noDeviceSaid_)
            emit Problem(kNoSoundDevice);
        noDeviceSaid_ = true;
        return;
    }
    // A fresh flag for each text; the older text's task keeps its own flag, already set.
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    begun_ = false;
    const quint64 request = request_;
    worker_.start([this, request, text, voice, cancel = cancel_] {
        if (cancel->load())
            return;
        try {
            // cancel is the task's own copy, captured by reference, so it stays alive as long as
            // Synthesize runs. Returning false ends the synthesis.
            Synthesize(text, voice, [this, request, &cancel](const qint16* samples, int count, int sampleRate) {
                if (cancel->load())
                    return false;
                // Copied, since the engine's buffer is valid only during this call.
                const QByteArray bytes(reinterpret_cast<const char*>(samples),
                                       static_cast<qsizetype>(count) * static_cast<qsizetype>(sizeof(qint16)));
                QMetaObject::invokeMethod(
                    this, [this, request, sampleRate, bytes] { Deliver(request, sampleRate, bytes); },
                    Qt::QueuedConnection);
                return true;
            });
            // Queued after every Deliver of this text, and queued calls run in order, so End
            // follows the last Append.
            QMetaObject::invokeMethod(
                this, [this, request] { Finish(request); }, Qt::QueuedConnection);
        } catch (const SpeechError& error) {
            QMetaObject::invokeMethod(
                this, [this, request, message = error.message()] { Fail(request, message); }, Qt::QueuedConnection);
        }
    });
}

void Speaker::Deliver(quint64 request, int sampleRate, const QByteArray& samples)
{
    if (request != request_)
        return;
    if (!begun_) {
        begun_ = true;
        sink_->Begin(sampleRate);
        emit Started();
    }
    sink_->Append(samples);
}

void Speaker::Finish(quint64 request)
{
    // A text that produced no samples never began the sink, so there is nothing to end.
    if (request == request_ && begun_)
        sink_->End();
}

void Speaker::Fail(quint64 request, const QString& message)
{
    if (request == request_)
        emit Problem(message);
}

}  // namespace speech
