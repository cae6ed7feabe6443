/*
 * Adds and removes mail by uid.
 */
#include "gamestate/post/PostManager.h"

#include "gamestate/common/Lookup.h"

void PostManager::SetPostItem(PostData mail)
{
    // Overwriting in place keeps the mail's position, so a repeated one does not move to the end.
    if (PostData* held = FindBy(postDataDic, mail.Uid(), &PostData::Uid))
        *held = std::move(mail);
    else
        postDataDic.push_back(std::move(mail));
}

void PostManager::RemovePost(std::int64_t uid)
{
    std::erase_if(postDataDic, [uid](const PostData& mail) { return mail.Uid() == uid; });
}
