// SPDX-FileCopyrightText: 2026 Lexora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <algorithm>

namespace speech {

namespace {

// The sink takes only what fits in its buffer; the rest is handed on this often.
constexpr int kFeedIntervalMs = 10;

}  // namespace

AudioOutput::AudioOutput(QObject* parent) : SoundSink(parent)
{
    feeder_.setInterval(kFeedIntervalMs);
    connect(&feeder_, &QTimer::timeout, this, &AudioOutput::Feed);
}

AudioOutput::~AudioOutput()
{
    Stop();
}

bool AudioOutput::HasDevice() const
{
    return !QMediaDevices::audioOutputs().isEmpty();
}

void AudioOutput::Begin(int sampleRate)
{
    Stop();
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    sink_ = new QAudioSink(QMediaDevices::defaultAudioOutput(), format, this);
    connect(sink_, &QAudioSink::stateChanged, this, &AudioOutput::StateChanged);
    device_ = sink_->start();
    ended_ = false;
    if (!device_) {
        Stop();
        return;
    }
    SetPlaying(true);
    feeder_.start();
}

void AudioOutput::Append(const QByteArray& samples)
{
    if (!device_)
        return;
    pending_ += samples;
    Feed();
}

void AudioOutput::End()
{
    ended_ = true;
    Feed();
}

void AudioOutput::Feed()
{
    if (!sink_ || !device_)
        return;
    const qint64 room = std::min<qint64>(sink_->bytesFree(), pending_.size());
    if (room > 0) {
        const qint64 written = device_->write(pending_.constData(), room);
        if (written > 0)
            pending_.remove(0, written);
    }
    if (ended_ && pending_.isEmpty())
        feeder_.stop();
}

void AudioOutput::StateChanged(QAudio::State state)
{
    // Idle with nothing left to hand on is the end of the sound; a stop by the device is its failure.
    if ((state == QAudio::IdleState && ended_ && pending_.isEmpty()) || state == QAudio::StoppedState) {
        // Later, outside the sink's own signal; a sound begun meanwhile is not this one.
        QMetaObject::invokeMethod(
            this,
            [this, sink = sink_] {
                if (sink_ == sink)
                    Stop();
            },
            Qt::QueuedConnection);
    }
}

void AudioOutput::Stop()
{
    feeder_.stop();
    pending_.clear();
    device_ = nullptr;
    if (sink_) {
        QAudioSink* sink = sink_;
        sink_ = nullptr;
        sink->disconnect(this);
        sink->stop();
        sink->deleteLater();
    }
    SetPlaying(false);
}

void AudioOutput::SetPlaying(bool playing)
{
    if (playing_ == playing)
        return;
    playing_ = playing;
    emit PlayingChanged(playing);
}

}  // namespace speech
