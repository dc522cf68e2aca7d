# The oracle of the balancer's test: for each matrix read from standard input (one Python list a line, rows of
# elements and charge, a column per member), prints the dimension of its exact null space and, when that is
# one, the primitive integer vector of it with a positive first non-zero entry.
import sys
from functools import reduce
from math import gcd

import sympy

for radek in sys.stdin:
    m = sympy.Matrix(eval(radek))
    jadro = m.nullspace()
    if len(jadro) != 1:
        print(len(jadro))
        continue
    v = jadro[0]
    jmenovatel = reduce(sympy.ilcm, [sympy.fraction(x)[1] for x in v], 1)
    cela = [int(x * jmenovatel) for x in v]
    d = reduce(gcd, cela)
    cela = [x // d for x in cela]
    if next(x for x in cela if x != 0) < 0:
        cela = [-x for x in cela]
    print(1, *cela)
