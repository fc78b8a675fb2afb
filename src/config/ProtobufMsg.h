// ProtobufMsg: the holder of the seventeen configuration tables, loaded once in its creation step.
#pragma once

#include <string>

#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "proto/achieve.pb.h"
#include "proto/dailybonus.pb.h"
#include "proto/dailytasks.pb.h"
#include "proto/garbage.pb.h"
#include "proto/guestnum.pb.h"
#include "proto/guide.pb.h"
#include "proto/house.pb.h"
#include "proto/iap.pb.h"
#include "proto/language.pb.h"
#include "proto/level.pb.h"
#include "proto/levelopen.pb.h"
#include "proto/luckyrandom.pb.h"
#include "proto/newcity.pb.h"
#include "proto/person.pb.h"
#include "proto/site.pb.h"
#include "proto/sound.pb.h"
#include "proto/superstar.pb.h"

namespace wm {

// Rows are read by 0-based position: ProtobufMsg::Instance->house.items(id).capcitygold().
// The tables are read-only after Awake; nothing reloads them during a run.
class ProtobufMsg : public Component, public Singleton<ProtobufMsg> {
    WM_COMPONENT(ProtobufMsg)
public:
    tessaline::ACHIEVE_ARRAY achieve;
    tessaline::DAILYBONUS_ARRAY dailybonus;
    tessaline::DAILYTASKS_ARRAY dailytasks;
    tessaline::GARBAGE_ARRAY garbage;
    tessaline::GUESTNUM_ARRAY guestnum;
    tessaline::GUIDE_ARRAY guide;
    tessaline::HOUSE_ARRAY house;
    tessaline::IAP_ARRAY iap;
    tessaline::LANGUAGE_ARRAY language;
    tessaline::LEVEL_ARRAY level;
    tessaline::LEVELOPEN_ARRAY levelopen;
    tessaline::LUCKYRANDOM_ARRAY luckyrandom;
    tessaline::NEWCITY_ARRAY newcity;
    tessaline::PERSON_ARRAY person;
    tessaline::SITE_ARRAY site;
    tessaline::SOUND_ARRAY sound;
    tessaline::SUPERSTAR_ARRAY superstar;

    ProtobufMsg() = default;
    ProtobufMsg(const ProtobufMsg& other) = default;

    // Registers Instance and loads every table (blocking, main thread).
    void Awake() override;
    void OnDestroy() override;

    // Reads the 17 files from LoadingHelp::binFile() in their fixed order (achieve, dailybonus,
    // dailytasks, garbage, guestnum, guide, house, iap, language, level, levelopen, luckyrandom,
    // newcity, person, site, sound, superstar). Stops at the first file that is missing,
    // unreadable, damaged, without rows, or sealed (TableStamp) as another table, another schema
    // or other bytes than it holds, reports it through StartupFailure (one line naming the
    // file and what is wrong) and returns false; the tables before it stay loaded, the rest empty.
    bool LoadProtobuf();
    // Reads one table file `name` ("language.bin") into `list` with the same checks, for what
    // needs a table before the main scene loads them all (the launch picture's name); false with
    // `problem` set, `list` then empty. Reports nothing.
    static bool LoadTable(const char* name, google::protobuf::Message& list, std::string& problem);
};

}  // namespace wm
