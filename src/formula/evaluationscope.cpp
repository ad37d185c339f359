/*
 * Opens a scope on the shared formula engine when constructed and closes it when destroyed.
 */
#include "formula/evaluationscope.h"

#include "formula/formulaengine.h"

EvaluationScope::EvaluationScope()
{
    FormulaEngine::instance()->openScope();
}

EvaluationScope::~EvaluationScope()
{
    FormulaEngine::instance()->closeScope();
}
