#pragma once

namespace engine {

// The answers to the overwrite question of one run, whoever asks it (a
// message box or a terminal): Yes and No hold for one file, Yes to All and
// No to All for every later one of the run.
class OverwriteAnswers {
  public:
    enum Answer { None, Yes, YesToAll, No, NoToAll };

    // False once a "to all" answer holds: nothing more is asked this run.
    bool needsQuestion() const { return last != YesToAll && last != NoToAll; }
    void take(Answer answer) { last = answer; }
    // Whether the file asked about last may be replaced; None keeps it.
    bool replaces() const { return last == Yes || last == YesToAll; }

  private:
    Answer last = None;
};

} // namespace engine
