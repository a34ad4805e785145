/*
 * Builds the settings for spoken cues and keeps the configuration last given to configure() in one
 * process-wide object, with a flag that tells it from the defaults of a fresh session.
 */
#include "media/audio_session.h"

namespace zuno {

AudioSessionConfiguration AudioSessionConfiguration::speech()
{
    AudioSessionConfiguration c;
    c.category = Category::playback;
    c.mode = Mode::spokenAudio;
    c.contentType = ContentType::speech;
    c.usage = Usage::media;
    c.focusGain = FocusGain::full;
    c.pauseWhenDucked = true;
    return c;
}

AudioSession &AudioSession::instance()
{
    static AudioSession session;
    return session;
}

void AudioSession::configure(const AudioSessionConfiguration &configuration)
{
    configuration_ = configuration;
    configured_ = true;
}

} // namespace zuno
