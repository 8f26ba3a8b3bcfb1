#pragma once
// Problems for the tests, built from constraint texts as the store keeps them: exactly
// these constraints (no x>=0 and y>=0 added), each one read by the parser. A text the
// parser refuses stops the test program, since every later check would be about
// another problem.

#include "model/editing.h"
#include "model/problem.h"

#include <QStringList>
#include <QtTest>

namespace quorvel::testing {

inline ProblemState ProblemWith(const QStringList &constraints)
{
    ProblemState state = NewProblemState();
    state.constraintCount = 0;
    for (const QString &text : constraints) {
        if (StoreConstraintText(state, text.toStdString(), 0) != StoreConstraintResult::Appended)
            qFatal("constraint not accepted: %s", qPrintable(text));
    }
    return state;
}

} // namespace quorvel::testing
