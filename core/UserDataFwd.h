// The names of the player record and the design tables, for headers that only pass them along: a rule's
// header declares its functions over them without pulling in either definition. Rules take the plain
// record, never the scene's UserData.
#pragma once

class DesignData;
class DesignTables;
struct UserRecord;
