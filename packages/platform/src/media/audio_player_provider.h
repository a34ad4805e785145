#pragma once

#include "media/audio_player.h"
#include "media/qt_audio_player.h"
#include "net/network_provider.h"
#include "state/state.h"

#include <memory>

namespace zuno {

// Makes the audio player of each exercise screen; tests override it with
// RecordingAudioPlayer::factory(log).
inline const auto audioPlayerFactoryProvider =
    Provider<AudioPlayerFactory>::keepAlive("audioPlayerFactoryProvider", [](Ref ref) -> AudioPlayerFactory {
        // Items from a server come through the module's network (see QtAudioPlayer).
        return [network = ref.watch(networkProvider)] {
            return std::unique_ptr<AudioPlayer>(std::make_unique<QtAudioPlayer>(network));
        };
    });

} // namespace zuno
