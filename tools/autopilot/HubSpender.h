// The autopilot's spending between stages, a plain player's habits: claim the finished quest, equip the
// best artifact of each part, raise skills with artifacts and merge the spare copies, buy and equip the
// skills the user level has opened, awaken while a point and its gold are there, and put the rest of the
// gold into character levels. Each step calls the rule the hub screen calls, saves the same fields and
// runs the same rechecks, and only where the screen's menu is open at the user level.
#pragma once

class MainScene;
class UserData;

class HubSpender {
public:
    // Spends what the record holds now; returns the number of purchases made.
    int Spend(MainScene& hub, UserData& user);

private:
    int ClaimQuests(MainScene& hub, UserData& user);
    int EquipBestArtifacts(UserData& user);
    int UpgradeSkills(UserData& user);
    int MergeSpares(UserData& user);
    int BuyAndEquipSkills(UserData& user);
    int Awaken(UserData& user);
    int LevelUp(UserData& user);
};
