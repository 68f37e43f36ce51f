# The layers of the core. Each layer is a folder of the core, built as the
# static library marquell_<layer>, linked to the layers it uses. A file of a
# layer includes headers of its own folder and of the layers below it that it
# uses, directly or through another; layer_check fails the build on any other
# include, and the README draws this list (see layer_tool.cmake).
#
# Read by the top CMakeLists.txt and by layer_tool.cmake in script mode.

# Bottom to top: a layer uses only layers listed before it.
set(MARQUELL_LAYERS
  base settings variants model solver table movelog scores rules engine saves rulepages)

set(MARQUELL_LAYER_USES_base "")
set(MARQUELL_LAYER_USES_settings base)
set(MARQUELL_LAYER_USES_variants base)
set(MARQUELL_LAYER_USES_model base)
set(MARQUELL_LAYER_USES_solver model)
set(MARQUELL_LAYER_USES_table variants model)
set(MARQUELL_LAYER_USES_movelog table settings)
set(MARQUELL_LAYER_USES_scores settings variants)
set(MARQUELL_LAYER_USES_rules movelog)
set(MARQUELL_LAYER_USES_engine rules scores)
set(MARQUELL_LAYER_USES_saves engine)
set(MARQUELL_LAYER_USES_rulepages engine)

set(MARQUELL_LAYER_HOLDS_base "basic types, platform interfaces, rule codes, deal random numbers")
set(MARQUELL_LAYER_HOLDS_settings "options, players, recent games, sounds, files, dates")
set(MARQUELL_LAYER_HOLDS_variants "the variant definition, one table per family, the catalogue")
set(MARQUELL_LAYER_HOLDS_model "the rule model: Position, Rulebook, legal moves")
set(MARQUELL_LAYER_HOLDS_solver "the solver, over the rule model")
set(MARQUELL_LAYER_HOLDS_table "the card store and its one move operation, the card views")
set(MARQUELL_LAYER_HOLDS_movelog "the move log behind undo, redo, replay and the history")
set(MARQUELL_LAYER_HOLDS_scores "score files, session list, statistics")
set(MARQUELL_LAYER_HOLDS_rules "play rules: pick-up and drag, drop, stock, autoplay")
set(MARQUELL_LAYER_HOLDS_engine "session and game life, the deal, the commands' state")
set(MARQUELL_LAYER_HOLDS_saves "saved games: the format, the files, the check by the rules")
set(MARQUELL_LAYER_HOLDS_rulepages "the rules pages of the help")

# out_var: the layers that layer uses, directly or through others.
function(marquell_layer_below layer out_var)
  set(below "")
  set(todo ${MARQUELL_LAYER_USES_${layer}})
  while(todo)
    list(POP_FRONT todo next)
    if(NOT next IN_LIST below)
      list(APPEND below ${next})
      list(APPEND todo ${MARQUELL_LAYER_USES_${next}})
    endif()
  endwhile()
  set(${out_var} ${below} PARENT_SCOPE)
endfunction()

# out_var: the layer's height, 0 for a layer that uses none.
function(marquell_layer_level layer out_var)
  set(level 0)
  foreach(used IN LISTS MARQUELL_LAYER_USES_${layer})
    marquell_layer_level(${used} used_level)
    math(EXPR used_level "${used_level} + 1")
    if(used_level GREATER level)
      set(level ${used_level})
    endif()
  endforeach()
  set(${out_var} ${level} PARENT_SCOPE)
endfunction()
