/*
 * Keeps the video count under one profile key, which reads 0 until something is stored.
 */
#include "game/data/VideoRewardData.h"

#include "game/data/ProfileIO.h"

namespace game {

int VideoRewardData::CountVideo() { return profile::ReadInt("VideoRewardData_CountVideo", 0); }
void VideoRewardData::SetCountVideo(int value) { profile::WriteInt("VideoRewardData_CountVideo", value); }
void VideoRewardData::ResetVideo() { profile::WriteInt("VideoRewardData_CountVideo", 0); }

}  // namespace game
