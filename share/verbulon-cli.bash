# Bash completion of verbulon-cli: its options, commands and criteria.

_verbulon_cli()
{
    local cur prev words cword
    _init_completion || return

    case $prev in
        --base | --exporter | --imprimer-pdf)
            _filedir
            return
            ;;
        --structure | --commence | --finit | --contient | --obligatoires | --interdites | --longueur)
            return
            ;;
    esac

    # The command, if one is already typed: options stand before it, criteria after "criteres".
    local i command=
    for ((i = 1; i < cword; i++)); do
        case ${words[i]} in
            --base | --exporter | --imprimer-pdf) ((i++)) ;;
            -*) ;;
            *)
                command=${words[i]}
                break
                ;;
        esac
    done

    if [[ -z $command ]]; then
        if [[ $cur == -* ]]; then
            COMPREPLY=($(compgen -W '--sans-formes-conjuguees --sql --base --liste --exporter --imprimer-pdf --help' -- "$cur"))
        else
            COMPREPLY=($(compgen -W 'verifier anagrammes lettres n+1 pivots rallonges criteres' -- "$cur"))
        fi
    elif [[ $command == criteres && $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--structure --commence --finit --contient --obligatoires --interdites --longueur' -- "$cur"))
    fi
} && complete -F _verbulon_cli verbulon-cli
