#pragma once

namespace zuno {

// How the device's shared audio session should treat the module's sound.
struct AudioSessionConfiguration
{
    enum class Category { ambient, playback };
    enum class Mode { defaultMode, spokenAudio };
    enum class ContentType { music, speech };
    enum class Usage { media, assistant };
    enum class FocusGain { none, full, transient };

    Category category = Category::ambient;
    Mode mode = Mode::defaultMode;
    ContentType contentType = ContentType::music;
    Usage usage = Usage::media;
    FocusGain focusGain = FocusGain::none;
    // When another application takes the focus with ducking: pause rather than play on quieter.
    bool pauseWhenDucked = false;

    // Spoken cues beside an exercise video.
    static AudioSessionConfiguration speech();

    bool operator==(const AudioSessionConfiguration &) const = default;
};

// The device's shared audio session. Desktop and embedded Qt offer no session or audio focus, so
// configuring only records the configuration (what a platform backend would apply).
class AudioSession
{
public:
    static AudioSession &instance();

    void configure(const AudioSessionConfiguration &configuration);
    const AudioSessionConfiguration &configuration() const { return configuration_; }
    bool configured() const { return configured_; }

private:
    AudioSessionConfiguration configuration_;
    bool configured_ = false;
};

} // namespace zuno
