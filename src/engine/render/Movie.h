#pragma once

// A movie is a timed sequence of sprites, each shown in the middle of the screen on a plain background. It hides the
// scene and the interface while it plays, and runs on real time.

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/data/Fields.h"
#include "engine/render/Atlas.h"
#include "engine/scene/Routine.h"

#include <memory>
#include <string>
#include <vector>

class DrawList;

struct Movie : Asset {
    static constexpr std::string_view Extension = ".movie";
    static std::shared_ptr<Movie> Decode(Package& package, std::string_view name, const std::string& bytes);

    struct Picture {
        // Empty for the background alone.
        std::string sprite;
        float seconds = 0;
        // How much of that time it takes to replace the picture before it.
        float fade = 0;
        FIELDS(sprite, seconds, fade)

        SpritePtr frame;
    };

    float Duration() const;

    std::vector<Picture> pictures;
    FIELDS(pictures)
};

struct MoviePlayback {
    void Draw(DrawList& list) const;

    std::shared_ptr<const Movie> movie;
    Color background;
    float time = 0;
};

// Ends when the movie has. The file name's extension is ignored; a missing movie is a content fault and ends at once.
Routine PlayMovie(std::string fileName, Color background);
