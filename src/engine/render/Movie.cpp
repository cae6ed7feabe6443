/*
 * Loads a movie's list of pictures from JSON and plays it by moving a clock on once a frame.
 * PlayMovie owns the playback and advances its time, while Graphics only watches it and calls
 * Draw, which works out from that time what to show.
 */
#include "engine/render/Movie.h"

#include "engine/assets/Assets.h"
#include "engine/core/ContentFaults.h"
#include "engine/core/Time.h"
#include "engine/data/JsonFields.h"
#include "engine/render/Graphics.h"

std::shared_ptr<Movie> Movie::Decode(Package& /*package*/, std::string_view /*name*/, const std::string& bytes)
{
    auto movie = std::make_shared<Movie>();
    FromJson(Json::Parse(bytes), *movie);
    for (Picture& picture : movie->pictures)
        picture.frame = FindSprite(picture.sprite);
    return movie;
}

float Movie::Duration() const
{
    float seconds = 0;
    for (const Picture& picture : pictures)
        seconds += picture.seconds;
    return seconds;
}

void MoviePlayback::Draw(DrawList& list) const
{
    const auto show = [&list](const SpriteFrame* frame, float alpha) {
        if (frame)
            list.AddSprite(*frame, frame->Bounds(), Color().WithAlpha(alpha));
    };

    const SpriteFrame* before = nullptr;
    float left = time;
    for (const Movie::Picture& picture : movie->pictures) {
        if (left < picture.seconds) {
            // With a fade of 1, a picture that began 0.25 seconds ago has alpha 0.25 and the one
            // before it 0.75. Without a fade the division is never reached.
            const float alpha = left < picture.fade ? left / picture.fade : 1;
            show(before, 1 - alpha);
            show(picture.frame.get(), alpha);
            return;
        }
        left -= picture.seconds;
        before = picture.frame.get();
    }
}

Routine PlayMovie(std::string fileName, Color background)
{
    const auto playback = std::make_shared<MoviePlayback>();
    // A name without a dot is kept whole, since rfind then gives npos.
    playback->movie = Assets::Instance().Load<Movie>(fileName.substr(0, fileName.rfind('.')));
    if (!playback->movie) {
        ContentFaults::Report("missing movie", fileName);
        co_return;
    }
    playback->background = background;
    // Graphics holds it weakly, so the movie leaves the screen when this routine ends or is
    // destroyed.
    Graphics::Instance().ShowMovie(playback);
    while (playback->time < playback->movie->Duration()) {
        co_await NextFrame();
        playback->time += Time::RealDelta();
    }
}
