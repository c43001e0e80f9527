#pragma once
#include "platform/gameplay.h"

namespace Torvane {

class vehicleHUDManager;

/// One level of the campaign: its group of scene objects and what winning it takes.
class LevelHandler : public Component {
public:
    int total_enemy = 0;  ///< Kills needed.
    int enemy_count = 0;
    Ref<Transform> player_pos;
    Ref<SceneObject> level_env;
    std::string objective;
    bool starttutorial = false;  ///< Opens with a cut-scene.
    float start_cut_time = 0;  ///< Seconds of the opening cutscene.
    Ref<SceneObject> start_cutscene;
    Ref<SceneObject> end_cutscene;
    Ref<vehicleHUDManager> vhm;
    bool enemieskill = false;  ///< The kill total itself wins the level.
    bool inbank = false;
    bool levelincar = false;
    bool stealcar = false;
    bool simplemode = false;
    bool combatmode = false;
    bool shootingmode = false;
    bool car_and_shooting = false;
    Ref<SceneObject> missioncomplete_trigger;
    Ref<Animator> rescued_person;
    Ref<SceneObject> arrows;
    Ref<SceneObject> enableenemy;
    int score = 0;  ///< Shown on the win panel.
    int diamond = 0;  ///< Diamonds shown on the win panel.
    int levelend_time = 0;  ///< Seconds of real time between the win and the panel.
};

}
