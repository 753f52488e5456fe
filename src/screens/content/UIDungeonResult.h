#pragma once
// The last dungeon or tower result (rank, score, goods), filled by the stage and
// read by the result popup. The dungeon screens fill in its fields.

class UIDungeonResult {};
