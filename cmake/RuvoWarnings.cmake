# Warnings and floating-point rules shared by every target of the project.
#
# -ffp-contract=off keeps the compiler from fusing a multiply and an add: the walk's
# inside test and lane tests must give the same answer on every machine, so a tube on
# the edge of the limit circle is counted the same everywhere.
function(ruvo_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -ffp-contract=off)
  if(RUVO_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
