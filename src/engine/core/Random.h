#pragma once

// The running application's one random generator, seeded by the platform: one seed gives one run.

class Random {
public:
    // From min up to but not including max; min when there is nothing between them.
    static int Range(int min, int max);
    // From min to max, both included.
    static float Range(float min, float max);
};
