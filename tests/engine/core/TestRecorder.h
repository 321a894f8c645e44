// A component that writes every lifecycle hook it receives into a shared journal, so that tests can
// compare the exact order of calls.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace enginetest {

struct Journal {
    std::vector<std::string> calls;
    void Add(const std::string& s) { calls.push_back(s); }
    std::string Join() const {
        std::string out;
        for (auto& c : calls) out += (out.empty() ? "" : " ") + c;
        return out;
    }
};

class Recorder : public engine::Component {
public:
    Recorder(Journal* j, std::string id) : journal(j), id(std::move(id)) {}
    Journal* journal;
    std::string id;
    int field = 0;
    void Awake() override { journal->Add(id + ".Awake"); }
    void OnEnable() override { journal->Add(id + ".OnEnable"); }
    void Start() override { journal->Add(id + ".Start(" + std::to_string(field) + ")"); }
    void Update() override { journal->Add(id + ".Update"); }
    void LateUpdate() override { journal->Add(id + ".LateUpdate"); }
    void OnDisable() override { journal->Add(id + ".OnDisable"); }
    void OnDestroy() override { journal->Add(id + ".OnDestroy"); }
};

}  // namespace enginetest
