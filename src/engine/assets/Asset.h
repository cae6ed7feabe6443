#pragma once

// Something loaded from a package and shared by whoever holds it. A kind of asset declares its `Extension`, and
// `static std::shared_ptr<T> Decode(Package&, std::string_view name, std::string bytes)`, which may throw; one that
// keeps none of the bytes takes them by const reference.

#include <string>

class Package;

class Asset {
public:
    virtual ~Asset() = default;

    // Its entry's name without the extension; empty for an asset that was made in code.
    const std::string& Name() const { return name; }

private:
    friend class Package;

    std::string name;
};
