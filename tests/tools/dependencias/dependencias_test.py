#!/usr/bin/env python3
"""The include checker on small trees: the arrows between the folders of payments go one way."""
import os
import shutil
import subprocess
import sys
import tempfile

FERRAMENTA = sys.argv[1]

# A header in each folder of payments, as the area has them.
ARQUIVOS = {
    "src/payments/boleto/cobranca.h": [],
    "src/payments/boleto/regra_banco.h": ["payments/boleto/cobranca.h"],
    "src/payments/card/checkout.h": [],
    "src/payments/banks/regra.h": ["payments/boleto/regra_banco.h"],
    "src/payments/pix/provedor.h": ["payments/boleto/cobranca.h"],
    "src/payments/cnab/comum.h": ["payments/banks/regra.h", "payments/boleto/cobranca.h"],
    "src/platform/texto.h": [],
}

# (what is added: file -> includes, whether the checker accepts it)
CASOS = [
    ("the area as it stands", {}, True),
    ("a higher folder over a lower one", {"src/payments/pix/provedor.h": ["payments/banks/regra.h"]}, True),
    ("the boleto over the banks", {"src/payments/boleto/cobranca.h": ["payments/banks/regra.h"]}, False),
    ("the banks over the bank files", {"src/payments/banks/regra.h": ["payments/cnab/comum.h"]}, False),
    (
        "banks and PIX over each other",
        {"src/payments/banks/regra.h": ["payments/pix/provedor.h"],
         "src/payments/pix/provedor.h": ["payments/banks/regra.h"]},
        False,
    ),
    (
        "the boleto and the card checkout over each other",
        {"src/payments/boleto/cobranca.h": ["payments/card/checkout.h"],
         "src/payments/card/checkout.h": ["payments/boleto/cobranca.h"]},
        False,
    ),
    ("payments over the shell", {"src/payments/card/checkout.h": ["shell/banco.h"]}, False),
]


def monta(raiz, extras):
    os.makedirs(os.path.join(raiz, "tools"))
    shutil.copy(FERRAMENTA, os.path.join(raiz, "tools", "dependencias"))
    os.makedirs(os.path.join(raiz, "src", "shell"))
    open(os.path.join(raiz, "src", "shell", "banco.h"), "w").close()
    for arquivo, inclusoes in ARQUIVOS.items():
        caminho = os.path.join(raiz, arquivo)
        os.makedirs(os.path.dirname(caminho), exist_ok=True)
        with open(caminho, "w") as f:
            f.write("#pragma once\n")
            for i in inclusoes + extras.get(arquivo, []):
                f.write(f'#include "{i}"\n')


def main():
    falhas = 0
    for nome, extras, aceita in CASOS:
        with tempfile.TemporaryDirectory() as raiz:
            monta(raiz, extras)
            r = subprocess.run([sys.executable, os.path.join(raiz, "tools", "dependencias")],
                               capture_output=True, text=True)
        if (r.returncode == 0) != aceita:
            falhas += 1
            print(f"FAIL {nome}: exit {r.returncode}, expected {'0' if aceita else 'a refusal'}\n{r.stderr}")
        else:
            print(f"ok   {nome}")
    return 1 if falhas else 0


if __name__ == "__main__":
    sys.exit(main())
