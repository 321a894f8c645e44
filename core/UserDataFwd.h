// The names of the player record and the design tables, for headers that only pass them along: a rule's
// header declares its functions over them without pulling in either definition.
#pragma once

class DesignData;
class DesignTables;
class UserData;
struct UserRecord;
