#pragma once

#include "standin/server/hub/HubProtocol.h"

#include <cstdint>

namespace standin {

class Database;

// The platform's devices and accounts: a view of the database, made where it is needed. There is no password screen,
// so a device stands for the person who uses it: at most one of its accounts is that person's member account.
class Accounts {
public:
    explicit Accounts(Database& store) : store(store) {}

    // The number of the device with this secret key. A key not seen before, or none, makes a new device.
    std::int64_t Device(const std::string& deviceKey);

    std::int64_t AddGuest(std::int64_t did);
    // Gives the account a new token in place of its old one.
    HubAccount SignIn(std::int64_t vid);
    // Ends the token, and the game session opened with it.
    void SignOut(std::int64_t vid);
    bool Verify(std::int64_t vid, const std::string& accessToken);
    // Without a token.
    HubAccount Describe(std::int64_t vid);

    std::optional<std::int64_t> MemberOf(std::int64_t did);
    // The account that was the device's member before stays, as a guest.
    void MakeMember(std::int64_t vid, std::int64_t did);

    // Lets a guest look at the member account, and choose between the two.
    void Offer(std::int64_t vid, std::int64_t memberVid);
    std::optional<std::int64_t> OfferedTo(std::int64_t vid);

    std::string Comment(std::int64_t vid);
    void SetComment(std::int64_t vid, const std::string& comment);

private:
    Database& store;
};

} // namespace standin
